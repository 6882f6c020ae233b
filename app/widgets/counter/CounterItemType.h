#pragma once

namespace Application::Core::View::Widgets::Counter {

// The unit one counter box shows.
enum class CounterItemType { Seconds = 0, Minutes = 1, Hours = 2, Days = 3 };

}  // namespace Application::Core::View::Widgets::Counter
