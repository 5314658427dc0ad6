#pragma once
namespace eng {

// Template names and fields of the skeleton and particle components. Safe to call more than once.
void registerAnimComponents();

}  // namespace eng
