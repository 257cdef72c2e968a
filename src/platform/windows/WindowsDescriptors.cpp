#include "Descriptors.h"

namespace Descriptors {

// Windows sets no small limit on a process's handles.
bool ensureEnough()
{
    return true;
}

} // namespace Descriptors
