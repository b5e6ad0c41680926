/*
 * Defines the Attachment destructor out of line, with the default behaviour.
 */
#include "plat/skeleton/Attachment.h"

namespace plat {

Attachment::~Attachment() = default;

}  // namespace plat
