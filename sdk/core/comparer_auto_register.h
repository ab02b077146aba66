#pragma once
// ComparerAutoRegister: the equality used by bindable values of each value type, set once at
// start-up (a load-time hook before the first scene; AutoRegister may also be called directly).
// Numbers and text compare exactly; the engine's float vectors and colours count as equal when
// the sum of the squared component differences is below 9.99999944e-11 (1e-5 squared in single
// precision); rectangles and byte colours compare exactly; quaternions are equal when their dot
// product exceeds 0.999998987; bounds compare centre and extents as vectors. bool and enums keep
// the type's own ==. Main thread only.

namespace SDK::Core {

class ComparerAutoRegister {
  public:
    static void AutoRegister();
};

}  // namespace SDK::Core
