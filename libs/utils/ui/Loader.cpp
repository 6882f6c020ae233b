#include "libs/utils/ui/Loader.h"

#include "libs/utils/ui/LoaderView.h"

namespace Morvane::Utils::UI {

namespace {

int counter = 0;

void Apply() {
  // Taking the indicator down never needs nodes that do not exist yet.
  LoaderView* view = counter > 0 ? LoaderView::Current() : LoaderView::Existing();
  if (view) view->SetVisible(counter > 0);
}

}  // namespace

void Loader::Show() {
  ++counter;
  Apply();
}

void Loader::Hide() {
  if (counter > 0) --counter;
  Apply();
}

int Loader::Counter() { return counter; }

bool Loader::IsShown() {
  LoaderView* view = LoaderView::Existing();
  return view && view->IsVisible();
}

void Loader::Reset() {
  counter = 0;
  Apply();
}

}  // namespace Morvane::Utils::UI
