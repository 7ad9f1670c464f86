| project: {"platform": "macosx"}
#import <Foundation/Foundation.h>

//--- functions and typedefs in a C++ namespace do not share the frameworks' names and are not reported
namespace Spring {
template <typename T> struct SSState { T position; T velocity; };
typedef SSState<double> SSState1d;
inline double NSDistance(const SSState1d &state) { return state.position; }
namespace Detail {
typedef int UIStep;
}
}

//--- the same names outside a namespace are reported
template <typename T> struct SSState { T position; T velocity; };
↓typedef SSState<double> SSState1d; // expect: id=SS
↓inline double NSDistance(const SSState1d &state) { return state.position; } // expect: id=NS
