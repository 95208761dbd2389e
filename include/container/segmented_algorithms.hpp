// Every segmented algorithm of the library in one include.
#ifndef TESSEL_CONTAINER_SEGMENTED_ALGORITHMS_HPP
#define TESSEL_CONTAINER_SEGMENTED_ALGORITHMS_HPP

#include <container/detail_algo/binary_search.hpp>
#include <container/detail_algo/copy_if.hpp>
#include <container/detail_algo/fill.hpp>
#include <container/detail_algo/fill_n.hpp>
#include <container/detail_algo/find_end.hpp>
#include <container/detail_algo/find_last_if.hpp>
#include <container/detail_algo/for_each.hpp>
#include <container/detail_algo/generate.hpp>
#include <container/detail_algo/generate_n.hpp>
#include <container/detail_algo/is_sorted.hpp>
#include <container/detail_algo/replace.hpp>

#endif
