// SPDX-License-Identifier: MIT
/// \file
/// \brief `joined_iterator`: the iterator of the joined view (see
/// `joined.hpp`), a position in a range of ranges, and its segmented view.
///
/// A position holds the outer iterator of its inner range, the outer range's
/// end, and the inner (local) iterator. It is kept in normal form: the local
/// iterator never rests at the end of an inner range, so `++` and `--` skip empty
/// inner ranges and the only position past the last element is the view's
/// end: (outer end, value-initialised local iterator). Nothing ever
/// dereferences the outer end. The segment iterator carries the outer end
/// too, so that the segment at the outer end, which the walks read through
/// begin(segment(last)), is a real one: an empty range of two
/// value-initialised local iterators. A segmented local iterator must
/// therefore take [L(), L()) as an empty range in its own traits too (the
/// algorithms recurse into it at the view's end and over an empty outer
/// range).
#ifndef TESSEL_CONTAINER_ADAPTERS_JOINED_ITERATOR_HPP
#define TESSEL_CONTAINER_ADAPTERS_JOINED_ITERATOR_HPP

#include <container/detail_algo/constexpr.hpp>
#include <container/detail_algo/segmented_iterator.hpp>

#include <iterator>
#include <memory>
#include <type_traits>
#include <utility>

namespace tessel {
namespace container {
namespace dtl {

// What an outer iterator type makes of the joined iterator over it.
template <class Outer>
struct joined_types {
    typedef decltype(*std::declval<const Outer&>()) inner_reference;
    // An inner range handed out by value would die before its iterators.
    static_assert(std::is_lvalue_reference<inner_reference>::value,
                  "joined: the outer range must hold its inner ranges (lvalue elements)");
    typedef decltype(std::begin(std::declval<inner_reference>())) local_iterator;

    typedef typename std::iterator_traits<Outer>::iterator_category outer_category;
    typedef typename std::iterator_traits<local_iterator>::iterator_category local_category;
    // Positions are compared and revisited, so both levels must be multipass.
    static_assert(std::is_base_of<std::forward_iterator_tag, outer_category>::value,
                  "joined: the outer range needs forward iterators");
    static_assert(std::is_base_of<std::forward_iterator_tag, local_category>::value,
                  "joined: the inner ranges need forward iterators");

    // Never random access: a jump would have to count through inner ranges.
    typedef typename std::conditional<
        std::is_base_of<std::bidirectional_iterator_tag, outer_category>::value &&
            std::is_base_of<std::bidirectional_iterator_tag, local_category>::value,
        std::bidirectional_iterator_tag, std::forward_iterator_tag>::type category;
};

} // namespace dtl

/// \ingroup adapters
/// \brief The iterator of joined_view: a position in a range of ranges, and
/// a segmented iterator whose segments are the inner ranges.
///
/// A position holds the outer iterator of its inner range, the outer
/// range's end, and the inner (local) iterator. It is kept in normal form:
/// the local iterator never rests at the end of an inner range, so `++` and
/// `--` skip empty inner ranges, and the only position past the last element
/// is the view's end, (outer end, value-initialised local iterator).
///
/// A forward iterator, bidirectional when both the outer and the inner
/// iterators are; never random access.
/// \tparam Outer The outer range's iterator.
template <class Outer>
class joined_iterator {
    typedef dtl::joined_types<Outer> types;

public:
    /// \brief The outer range's iterator, `Outer`.
    typedef Outer outer_iterator;
    /// \brief The iterator of an inner range (the local iterator).
    typedef typename types::local_iterator local_iterator;
    /// \brief `std::bidirectional_iterator_tag` when both levels are
    /// bidirectional, std::forward_iterator_tag otherwise.
    typedef typename types::category iterator_category;
    /// \brief The same tag as iterator_category.
    typedef typename types::category iterator_concept;
    /// \brief The inner ranges' value type.
    typedef typename std::iterator_traits<local_iterator>::value_type value_type;
    /// \brief The inner iterators' difference type.
    typedef typename std::iterator_traits<local_iterator>::difference_type difference_type;
    /// \brief The inner iterators' pointer type.
    typedef typename std::iterator_traits<local_iterator>::pointer pointer;
    /// \brief The inner iterators' reference type.
    typedef typename std::iterator_traits<local_iterator>::reference reference;

    /// \brief A value-initialised iterator (all three members
    /// value-initialised).
    TESSEL_CONTAINER_CONSTEXPR joined_iterator() : m_cur(), m_last(), m_pos() {}
    /// \brief The position `pos` in `*cur`, taken as it is.
    /// \pre `pos` is an element of `*cur` (not its end), or `cur == last` and
    /// `pos` is value-initialised (the end).
    /// \param cur The outer iterator of the inner range.
    /// \param last The outer range's end.
    /// \param pos The position in `*cur`.
    TESSEL_CONTAINER_CONSTEXPR joined_iterator(Outer cur, Outer last, local_iterator pos)
        : m_cur(cur), m_last(last), m_pos(pos) {}

    /// \brief The first element of the first non-empty inner range from
    /// `cur` on, or the end when there is none.
    /// \param cur Where to start looking in the outer range.
    /// \param last The outer range's end.
    /// \return A position in normal form.
    static TESSEL_CONTAINER_CONSTEXPR joined_iterator first_from(Outer cur, Outer last) {
        for (; cur != last; ++cur) {
            const local_iterator b = std::begin(*cur);
            if (b != std::end(*cur)) {
                return joined_iterator(cur, last, b);
            }
        }
        return joined_iterator(last, last, local_iterator());
    }

    /// \brief The outer iterator of the inner range that holds the position
    /// (the outer end at the view's end).
    TESSEL_CONTAINER_CONSTEXPR Outer outer() const { return m_cur; }
    /// \brief The outer range's end.
    TESSEL_CONTAINER_CONSTEXPR Outer outer_end() const { return m_last; }
    /// \brief The position inside the inner range (value-initialised at the
    /// view's end).
    TESSEL_CONTAINER_CONSTEXPR local_iterator local() const { return m_pos; }

    /// \brief The element.
    TESSEL_CONTAINER_CONSTEXPR reference operator*() const { return *m_pos; }
    /// \brief The element's address.
    TESSEL_CONTAINER_CONSTEXPR pointer operator->() const { return std::addressof(*m_pos); }

    /// \brief Moves to the next element, skipping empty inner ranges; past
    /// the last element, to the view's end.
    TESSEL_CONTAINER_CONSTEXPR joined_iterator& operator++() {
        ++m_pos;
        if (m_pos == std::end(*m_cur)) {
            ++m_cur;
            *this = first_from(m_cur, m_last);
        }
        return *this;
    }
    /// \brief Moves to the next element and returns the old position.
    TESSEL_CONTAINER_CONSTEXPR joined_iterator operator++(int) {
        joined_iterator old(*this);
        ++*this;
        return old;
    }

    /// \brief Moves to the previous element: from the end, or from the first
    /// element of an inner range, to the last element of the previous
    /// non-empty one.
    /// \pre The position is not the view's begin. Declared only where the
    /// outer and inner iterators are bidirectional.
    template <class C = iterator_category, class = typename std::enable_if<std::is_base_of<
                                               std::bidirectional_iterator_tag, C>::value>::type>
    TESSEL_CONTAINER_CONSTEXPR joined_iterator& operator--() {
        if (m_cur == m_last || m_pos == std::begin(*m_cur)) {
            do {
                --m_cur;
            } while (std::begin(*m_cur) == std::end(*m_cur));
            m_pos = std::end(*m_cur);
        }
        --m_pos;
        return *this;
    }
    /// \brief Moves to the previous element and returns the old position.
    template <class C = iterator_category, class = typename std::enable_if<std::is_base_of<
                                               std::bidirectional_iterator_tag, C>::value>::type>
    TESSEL_CONTAINER_CONSTEXPR joined_iterator operator--(int) {
        joined_iterator old(*this);
        --*this;
        return old;
    }

    // Local iterators of different inner ranges are never compared: the
    // inner ranges may even share storage (views).

    /// \brief Whether `a` and `b` are one position: the same inner range and
    /// the same place in it.
    friend TESSEL_CONTAINER_CONSTEXPR bool operator==(const joined_iterator& a,
                                                      const joined_iterator& b) {
        return a.m_cur == b.m_cur && a.m_pos == b.m_pos;
    }
    /// \brief `!(a == b)`.
    friend TESSEL_CONTAINER_CONSTEXPR bool operator!=(const joined_iterator& a,
                                                      const joined_iterator& b) {
        return !(a == b);
    }

private:
    Outer m_cur;
    Outer m_last;
    local_iterator m_pos;
};

/// \ingroup adapters
/// \brief The segment iterator of joined_iterator: an inner range, reached
/// through its outer iterator.
///
/// It carries the outer end too, so that the segment at the outer end, which
/// the walks read through `begin(segment(last))` at the view's end, is a real
/// one: an empty range of two value-initialised local iterators. A segmented
/// local iterator must therefore take `[L(), L())` as an empty range in its
/// own traits too (the algorithms recurse into it at the view's end and
/// over an empty outer range).
/// \tparam Outer The outer range's iterator.
template <class Outer>
class joined_segment {
public:
    /// \brief The iterator of an inner range.
    typedef typename dtl::joined_types<Outer>::local_iterator local_iterator;

    /// \brief A value-initialised segment.
    TESSEL_CONTAINER_CONSTEXPR joined_segment() : m_cur(), m_last() {}
    /// \brief The inner range `*cur` of an outer range that ends at `last`
    /// (the empty segment at the end when `cur == last`).
    /// \param cur The outer iterator of the inner range.
    /// \param last The outer range's end.
    TESSEL_CONTAINER_CONSTEXPR joined_segment(Outer cur, Outer last) : m_cur(cur), m_last(last) {}

    /// \brief The outer iterator of the inner range.
    TESSEL_CONTAINER_CONSTEXPR Outer outer() const { return m_cur; }
    /// \brief The outer range's end.
    TESSEL_CONTAINER_CONSTEXPR Outer outer_end() const { return m_last; }

    /// \brief The inner range's begin; a value-initialised iterator at the
    /// outer end.
    TESSEL_CONTAINER_CONSTEXPR local_iterator begin() const {
        return m_cur == m_last ? local_iterator() : std::begin(*m_cur);
    }
    /// \brief The inner range's end; a value-initialised iterator at the
    /// outer end.
    TESSEL_CONTAINER_CONSTEXPR local_iterator end() const {
        return m_cur == m_last ? local_iterator() : std::end(*m_cur);
    }

    /// \brief Moves to the next inner range.
    TESSEL_CONTAINER_CONSTEXPR joined_segment& operator++() {
        ++m_cur;
        return *this;
    }
    // A segment offers what its outer iterator offers: the walks choose by
    // what compiles, so -- exists only over a bidirectional outer range.

    /// \brief Moves to the previous inner range; declared only over a
    /// bidirectional outer range.
    template <class O = Outer, class = typename std::enable_if<std::is_base_of<
                                   std::bidirectional_iterator_tag,
                                   typename detail_algo::category_of<O>::type>::value>::type>
    TESSEL_CONTAINER_CONSTEXPR joined_segment& operator--() {
        --m_cur;
        return *this;
    }
    // Over a random-access outer range segments jump as its iterators do,
    // so that the binary searches can halve the segments between two
    // positions. Positions of elements still only step.

    /// \brief Moves `n` inner ranges on (back for a negative `n`); only over
    /// a random-access outer range.
    /// \param n The number of inner ranges to move by.
    /// \return `*this`.
    template <class O = Outer, class = typename std::enable_if<detail_algo::is_random_access<
                                   typename detail_algo::category_of<O>::type>::value>::type>
    TESSEL_CONTAINER_CONSTEXPR joined_segment&
    operator+=(typename std::iterator_traits<O>::difference_type n) {
        m_cur += n;
        return *this;
    }

    // Segments of one range share the outer end.

    /// \brief Whether `a` and `b` are the same inner range of one outer
    /// range.
    friend TESSEL_CONTAINER_CONSTEXPR bool operator==(const joined_segment& a,
                                                      const joined_segment& b) {
        return a.m_cur == b.m_cur;
    }
    /// \brief `!(a == b)`.
    friend TESSEL_CONTAINER_CONSTEXPR bool operator!=(const joined_segment& a,
                                                      const joined_segment& b) {
        return a.m_cur != b.m_cur;
    }

private:
    Outer m_cur;
    Outer m_last;
};

/// \ingroup adapters
/// \brief The number of inner ranges from `b` to `a`, two segments of one
/// joined range over a random-access outer range.
/// \tparam Outer The outer range's iterator, a random-access one.
/// \param a The later segment.
/// \param b The earlier segment.
/// \return `a.outer() - b.outer()`.
template <class Outer>
TESSEL_CONTAINER_CONSTEXPR inline typename std::enable_if<
    detail_algo::is_random_access<typename detail_algo::category_of<Outer>::type>::value,
    typename std::iterator_traits<Outer>::difference_type>::type
operator-(const joined_segment<Outer>& a, const joined_segment<Outer>& b) {
    return a.outer() - b.outer();
}

/// \ingroup adapters
/// \brief `joined_iterator` is segmented: its segments are the inner ranges
/// (joined_segment), its local iterators theirs.
/// \tparam Outer The outer range's iterator.
template <class Outer>
struct segmented_iterator_traits<joined_iterator<Outer>> {
    /// \brief The iterator described.
    typedef joined_iterator<Outer> iterator;
    /// \brief `segmented_iterator_tag`.
    typedef segmented_iterator_tag is_segmented_iterator;
    /// \brief An inner range: joined_segment.
    typedef joined_segment<Outer> segment_iterator;
    /// \brief The inner ranges' iterator.
    typedef typename iterator::local_iterator local_iterator;

    /// \brief The inner range that holds `it` (the empty one at the outer end
    /// for the view's end).
    /// \param it A position.
    static TESSEL_CONTAINER_CONSTEXPR segment_iterator segment(const iterator& it) {
        return segment_iterator(it.outer(), it.outer_end());
    }
    /// \brief The position of `it` in its inner range.
    /// \param it A position.
    static TESSEL_CONTAINER_CONSTEXPR local_iterator local(const iterator& it) {
        return it.local();
    }
    /// \brief The begin of the inner range `s`.
    /// \param s A segment.
    static TESSEL_CONTAINER_CONSTEXPR local_iterator begin(const segment_iterator& s) {
        return s.begin();
    }
    /// \brief The end of the inner range `s`.
    /// \param s A segment.
    static TESSEL_CONTAINER_CONSTEXPR local_iterator end(const segment_iterator& s) {
        return s.end();
    }

    // The end of an inner range (an empty one included) is brought to normal
    // form: the first element of the next non-empty one, or the view's end.
    // At the outer end p can only be the value-initialised iterator.

    /// \brief The position at `p` in `s`, in normal form: the end of an inner
    /// range (an empty one included) gives the first element of the next
    /// non-empty one, or the view's end.
    /// \param s A segment.
    /// \param p A position in `s`, or its end; at the outer end, the
    /// value-initialised local iterator.
    static TESSEL_CONTAINER_CONSTEXPR iterator compose(const segment_iterator& s,
                                                       const local_iterator& p) {
        Outer cur = s.outer();
        if (cur != s.outer_end() && p == std::end(*cur)) {
            return iterator::first_from(++cur, s.outer_end());
        }
        return iterator(cur, s.outer_end(), p);
    }
};

} // namespace container
} // namespace tessel

#endif // TESSEL_CONTAINER_ADAPTERS_JOINED_ITERATOR_HPP
