// SPDX-License-Identifier: MIT
/// \file
/// \brief `deque_opt`: the deque's option record, and the rule that turns it
/// into the number of elements per block.
#ifndef TESSEL_CONTAINER_DEQUE_OPTIONS_HPP
#define TESSEL_CONTAINER_DEQUE_OPTIONS_HPP

#include <cstddef>
#include <type_traits>

namespace tessel {
namespace container {

/// \ingroup containers
/// \brief The option record of deque_impl: block size and index type.
///
/// The number of elements per block of `T` is `BlockSize` when that is not
/// zero; else `BlockBytes / sizeof(T)` (at least 1) when `BlockBytes` is not
/// zero; else the default, the largest power of two of elements that fits
/// in 1 KiB, but at least 16 (256 for a 4-byte int), so that index
/// arithmetic is a shift and a mask.
/// \tparam BlockBytes The bytes per block, or 0.
/// \tparam BlockSize The elements per block, or 0.
/// \tparam StoredSize The integer type of the deque's indices; `void` for
/// std::size_t.
/// \tparam Flag Reserved; it changes nothing.
template <std::size_t BlockBytes, std::size_t BlockSize, class StoredSize, bool Flag>
struct deque_opt {
    /// \brief `BlockBytes` as a std::integral_constant.
    typedef std::integral_constant<std::size_t, BlockBytes> block_bytes;
    /// \brief `BlockSize` as a std::integral_constant.
    typedef std::integral_constant<std::size_t, BlockSize> block_size;
    /// \brief The index type: `StoredSize`, or std::size_t for `void`.
    typedef
        typename std::conditional<std::is_void<StoredSize>::value, std::size_t, StoredSize>::type
            stored_size;
};

namespace dtl {

constexpr std::size_t floor_power_of_two(std::size_t n, std::size_t p = 1) {
    return p <= n / 2 ? floor_power_of_two(n, p * 2) : p;
}

// Elements per block of T: BlockSize when non-zero; else BlockBytes /
// sizeof(T) (at least 1) when BlockBytes is non-zero; else the default, the
// largest power of two of elements that fits in 1 KiB but at least 16 (256
// for a 4-byte int), so that index arithmetic is a shift and a mask.
template <class T, std::size_t BlockBytes, std::size_t BlockSize>
struct deque_block_size
    : std::integral_constant<std::size_t,
                             BlockSize != 0 ? BlockSize
                             : BlockBytes != 0
                                 ? (BlockBytes / sizeof(T) != 0 ? BlockBytes / sizeof(T) : 1)
                                 : (floor_power_of_two(1024 / sizeof(T)) > 16
                                        ? floor_power_of_two(1024 / sizeof(T))
                                        : 16)> {};

} // namespace dtl
} // namespace container
} // namespace tessel

#endif // TESSEL_CONTAINER_DEQUE_OPTIONS_HPP
