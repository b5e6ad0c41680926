/*
 * Gives the host's Java classes role names, which JniHelper uses in its records, its exception log
 * and its deny-list checks.
 */
#include "plat/jni/HostClasses.h"

#include "plat/jni/JniHelper.h"

namespace plat {

std::map<std::string, std::string> HostClasses::roles() {
    return {{kAppActivity, "AppActivity"},
            {kEngineActivity, "EngineActivity"},
            {kAndroidJNI, "AndroidJNI"},
            {kAnalytics, "Analytics"}};
}

void HostClasses::installRoles() { JniHelper::setClassRoles(roles()); }

}  // namespace plat
