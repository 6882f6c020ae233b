#pragma once

namespace Engine {
class Node;
}

namespace Application::Core::View::Screens::Gallery {

class GalleryWidgets;

// The builders of the gallery's widget sections, one per card, each added to `page` (a vertical
// layout group) and wired into `widgets`.
namespace GalleryWidgetSections {

void Controls(Engine::Node& page, GalleryWidgets& widgets);
void Inputs(Engine::Node& page, GalleryWidgets& widgets);
void Chips(Engine::Node& page, GalleryWidgets& widgets);
void Charts(Engine::Node& page, GalleryWidgets& widgets);
void Grid(Engine::Node& page);
void Pager(Engine::Node& page);
void Rain(Engine::Node& page, GalleryWidgets& widgets);

}  // namespace GalleryWidgetSections

}  // namespace Application::Core::View::Screens::Gallery
