/*
 * Stores a touch's start, previous and current points in view coordinates and converts them
 * through the Director only when read.
 */
#include "plat/scene/Touch.h"

#include "plat/scene/Director.h"

namespace plat {

Touch* Touch::create(int id, const Vec2& viewLocation) { return createWith<Touch>(id, viewLocation); }

bool Touch::init(int id, const Vec2& viewLocation) {
    id_ = id;
    start_ = previous_ = location_ = viewLocation;
    return true;
}

Vec2 Touch::getLocation() const { return convertToGL(location_); }

Vec2 Touch::getPreviousLocation() const { return convertToGL(previous_); }

Vec2 Touch::getStartLocation() const { return convertToGL(start_); }

// Subtracts after converting, so the result is in GL space; zero until the first moveTo.
Vec2 Touch::getDelta() const { return getLocation() - getPreviousLocation(); }

void Touch::moveTo(const Vec2& viewLocation) {
    // Must run before location_ is overwritten: from A, moving to B leaves previous_ at A.
    previous_ = location_;
    location_ = viewLocation;
}

Vec2 Touch::convertToGL(const Vec2& viewLocation) { return Director::getInstance()->convertToGL(viewLocation); }

Vec2 Touch::convertToUI(const Vec2& glLocation) { return Director::getInstance()->convertToUI(glLocation); }

}  // namespace plat
