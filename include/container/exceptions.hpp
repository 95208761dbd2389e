// The container library's exceptions and the two functions that throw them.
//
// An exception carries a pointer to a static message text and never copies or
// frees it, so building and throwing one cannot itself fail.
#ifndef TESSEL_CONTAINER_EXCEPTIONS_HPP
#define TESSEL_CONTAINER_EXCEPTIONS_HPP

#include <exception>

namespace tessel {
namespace container {

class exception : public std::exception {
public:
    explicit exception(const char* msg = 0) noexcept : m_msg(msg) {}
    virtual ~exception() noexcept {}

    virtual const char* what() const noexcept {
        return m_msg ? m_msg : "unknown tessel::container exception";
    }

private:
    const char* m_msg;
};

class length_error : public exception {
public:
    explicit length_error(const char* msg) noexcept : exception(msg) {}
    virtual ~length_error() noexcept {}
};

class bad_alloc : public exception {
public:
    bad_alloc() noexcept : exception("tessel::container::bad_alloc thrown") {}
    virtual ~bad_alloc() noexcept {}
};

[[noreturn]] inline void throw_length_error(const char* msg) {
    throw length_error(msg);
}

[[noreturn]] inline void throw_bad_alloc() {
    throw bad_alloc();
}

} // namespace container
} // namespace tessel

#endif // TESSEL_CONTAINER_EXCEPTIONS_HPP
