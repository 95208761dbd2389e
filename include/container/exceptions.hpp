// SPDX-License-Identifier: MIT
/// \file
/// \brief The container library's exceptions and the two functions that
/// throw them.
///
/// An exception carries a pointer to a static message text and never copies
/// or frees it, so building and throwing one cannot itself fail.
#ifndef TESSEL_CONTAINER_EXCEPTIONS_HPP
#define TESSEL_CONTAINER_EXCEPTIONS_HPP

#include <exception>

namespace tessel {
namespace container {

/// \ingroup containers
/// \brief The base of the containers' exceptions: a std::exception that
/// carries a static message text.
class exception : public std::exception {
public:
    /// \brief An exception with the message `msg`.
    /// \param msg A string with static storage duration, or null for the
    /// default message; it is neither copied nor freed.
    explicit exception(const char* msg = 0) noexcept : m_msg(msg) {}
    /// \brief Destroys the exception; the message is not freed.
    virtual ~exception() noexcept {}

    /// \brief The message given, or "unknown tessel::container exception"
    /// when it was null.
    virtual const char* what() const noexcept {
        return m_msg ? m_msg : "unknown tessel::container exception";
    }

private:
    const char* m_msg;
};

/// \ingroup containers
/// \brief Thrown when a container would grow past its allocator's maximum
/// size or its index type's range.
class length_error : public exception {
public:
    /// \brief A length error with the message `msg`.
    /// \param msg A string with static storage duration.
    explicit length_error(const char* msg) noexcept : exception(msg) {}
    /// \brief Destroys the exception.
    virtual ~length_error() noexcept {}
};

/// \ingroup containers
/// \brief Thrown by new_allocator for a request above its maximum size.
class bad_alloc : public exception {
public:
    /// \brief The exception, with the message "tessel::container::bad_alloc
    /// thrown".
    bad_alloc() noexcept : exception("tessel::container::bad_alloc thrown") {}
    /// \brief Destroys the exception.
    virtual ~bad_alloc() noexcept {}
};

/// \ingroup containers
/// \brief Throws length_error with the message `msg`.
/// \param msg A string with static storage duration.
[[noreturn]] inline void throw_length_error(const char* msg) {
    throw length_error(msg);
}

/// \ingroup containers
/// \brief Throws bad_alloc.
[[noreturn]] inline void throw_bad_alloc() {
    throw bad_alloc();
}

} // namespace container
} // namespace tessel

#endif // TESSEL_CONTAINER_EXCEPTIONS_HPP
