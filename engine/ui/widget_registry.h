#pragma once
// Template names and fields of the layout, scroll, input and effect components.
namespace eng {

// Safe to call more than once.
void registerUiWidgetComponents();

}  // namespace eng
