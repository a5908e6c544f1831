// SPDX-License-Identifier: GPL-3.0-or-later
// The picture-sources library holds only embedded resources; this empty unit gives the
// static library an object file of its own so that every toolchain accepts it.
namespace pictures {
[[maybe_unused]] constexpr int libraryAnchor = 0;
}
