#include <cstdio>

#include "Version.h"
#include "app/screens/gallery/GalleryScene.h"
#include "platform/engine/app/CommandLine.h"
#include "platform/engine/app/Launcher.h"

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
  GalleryScene::Register();
  // FIXME: start with the app's own start-up scene (and hand it options.dataDir) once it exists;
  // until then the gallery opens.
  return Engine::Launcher::Run(options, GalleryScene::kName);
}
