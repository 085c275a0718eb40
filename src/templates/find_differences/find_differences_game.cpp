/*
 * Registers `DifferencesObject`, whose `Index` joins objects into one difference.
 */
#include "templates/find_differences/find_differences_game.h"

namespace templates {

REGISTER_TYPE(DifferencesObject);

} // namespace templates
