#include <cstdio>

#include "Version.h"
#include "app/infra/Boot.h"
#include "app/screens/gallery/GalleryScene.h"
#include "platform/engine/app/CommandLine.h"
#include "platform/engine/app/Launcher.h"
#include "platform/preferences/PreferencesError.h"

using Application::Core::Infra::Boot;
using Application::Core::View::Screens::Gallery::GalleryScene;

int main(int argc, char** argv) {
  auto [options, error] = Engine::CommandLine::Parse(argc, argv);
  if (!error.empty()) {
    std::fprintf(stderr, "tidewell: %s\n%s", error.c_str(), Engine::CommandLine::Usage().c_str());
    return 2;
  }
  if (options.help) {
    std::printf("%s", Engine::CommandLine::Usage().c_str());
    return 0;
  }
  if (options.version) {
    std::printf("%s %s\n", Tidewell::kProductName, Tidewell::kVersion);
    return 0;
  }
  Boot::LoadSettings();
  try {
    Boot::OpenStorage(options.dataDir);
  } catch (const Platform::PreferencesError& failure) {
    std::fprintf(stderr, "tidewell: %s\n", failure.what());
    return 1;
  }
  GalleryScene::Register();
  Boot::RegisterScenes();
  return Engine::Launcher::Run(options, Boot::FirstScene());
}
