#pragma once

#include "play/singleton/singleton_base.h"

// Each grade's singleton base: one body, a type (and so a registered instance per T) of its own.
// Grade 6 leaves a duplicate alive and unregistered; the other grades destroy the duplicate's
// object at the end of the frame.

namespace Class6 {
struct SingletonGrade {
    static constexpr bool destroysDuplicate = false;
};
template <class T>
class Singleton : public kit::SingletonBase<T, SingletonGrade> {};
}  // namespace Class6

namespace Class7 {
struct SingletonGrade {
    static constexpr bool destroysDuplicate = true;
};
template <class T>
class Singleton : public kit::SingletonBase<T, SingletonGrade> {};
}  // namespace Class7

namespace Class8 {
struct SingletonGrade {
    static constexpr bool destroysDuplicate = true;
};
template <class T>
class Singleton : public kit::SingletonBase<T, SingletonGrade> {};
}  // namespace Class8

namespace Class9 {
struct SingletonGrade {
    static constexpr bool destroysDuplicate = true;
};
template <class T>
class Singleton : public kit::SingletonBase<T, SingletonGrade> {};
}  // namespace Class9
