// Limits a look-at tween to turning about one axis.
#pragma once

namespace OrcaWorks::Platform {

enum class AxisConstraint {
    None,  // turn freely to face the point
    X,     // change only the Euler angle about x
    Y,     // change only the Euler angle about y (a heading turn)
    Z,     // change only the Euler angle about z
};

}  // namespace OrcaWorks::Platform
