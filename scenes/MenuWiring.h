#pragma once

namespace ma {

struct BuiltMenu;

// The menu: which listener calls which entry point on which signal.
void WireMenu(const BuiltMenu& menu);

}  // namespace ma
