// The picture libraries hold only embedded resources; this empty unit gives each static
// library an object file of its own so that every toolchain accepts it.
namespace pictures {
[[maybe_unused]] constexpr int libraryAnchor = 0;
}
