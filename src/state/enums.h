// The codes by which the input and the tables number unit systems, design
// methods, result slots and soil types.
#pragma once

namespace quarn {

enum class UnitSystem : int { English = 1, SI = 2 };

// The input's numbering of the design methods; indexes the selection flags,
// the load-transfer method and the per-method columns of the results.
enum class MethodCode : int {
    Fhwa = 1,
    Usace = 2,
    Lambda = 3,
    Api = 4,
    UserUnits = 5,
    Ngi = 6,
    Icp = 7,
    Fugro = 8,
    Uwa = 9,
};

// The capacity integration's numbering; indexes the plug states and the
// inside-wall friction pairs.
enum class ResultSlot : int {
    Fhwa = 1,
    Usace = 2,
    Lambda = 3,
    Api = 4,
    Ngi = 5,
    Icp = 6,
    Fugro = 7,
    Uwa = 8,
    UserUnits = 9,
};

inline constexpr int Code(MethodCode c) { return static_cast<int>(c); }
inline constexpr int Slot(ResultSlot s) { return static_cast<int>(s); }

// The result slot of a method: the code itself for 1 to 4, the code less one
// for the cone methods 6 to 9, and 9 for the user's load-transfer units.
inline constexpr int SlotOfMethod(int methodCode) {
    if (methodCode == Code(MethodCode::UserUnits)) return Slot(ResultSlot::UserUnits);
    return methodCode <= 4 ? methodCode : methodCode - 1;
}

// Soil type codes, stored as reals in the tables.
inline constexpr double kSand = 1.0;
inline constexpr double kClay = 2.0;
inline constexpr double kSilt = 3.0;

}  // namespace quarn
