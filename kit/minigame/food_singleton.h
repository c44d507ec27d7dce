#pragma once

#include <memory>

namespace Class9::Food {

// The food game's own counted singleton; inside this namespace the grade base is
// `Class9::Singleton<T>`. Every construction counts; only the first lookup on a zero count makes one.
class Singleton {
  public:
    Singleton();
    static Singleton* GetInstanceSingleton();

    static inline int count = 0;
    static inline Singleton* Instance = nullptr;
};

}  // namespace Class9::Food
