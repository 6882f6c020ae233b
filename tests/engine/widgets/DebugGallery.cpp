/*
 * Registers and loads the Gallery scene, steps it by 0.2 and prints the canvas rectangle,
 * horizontal anchors and width delta of a fixed list of nodes to stdout; it asserts nothing about
 * those values.
 */
#include <gtest/gtest.h>
#include <iostream>
#include "app/screens/gallery/GalleryScene.h"
#include "platform/engine/headless/HeadlessEngine.h"
namespace Engine {
TEST(Debug, Gallery) {
  Application::Core::View::Screens::Gallery::GalleryScene::Register();
  HeadlessEngine engine;
  engine.LoadScene("Gallery");
  engine.Step(0.2);
  for (const char* n : {"galleryScroll", "galleryPage", "galleryCore", "galleryWidgets", "controlsCard", "inputsCard", "gridCard", "galleryGrid", "galleryPager"}) {
    Node& node = engine.Get(n);
    Rect r = node.CanvasBounds();
    std::cout << n << " " << r.x << "," << r.y << " " << r.width << "x" << r.height << " anchors " << node.AnchorMin().x << "-" << node.AnchorMax().x << " size " << node.SizeDelta().x << "\n";
  }
}
}
