// One handler for each kind a std::variant can hold, for std::visit: a kind with no handler
// does not compile, so a kind added later is never silently skipped.
#pragma once

namespace engine {

template <class... handlers> struct every_kind : handlers... { using handlers::operator()...; };
template <class... handlers> every_kind(handlers...) -> every_kind<handlers...>;

} // namespace engine
