#pragma once
// Fuzz targets run millions of inputs: no log lines on stderr and no events
// kept by the recorder, set up once on the first input.

#include "plat/core/Log.h"
#include "plat/core/Recorder.h"

inline void quietForFuzzing() {
    static const bool once = [] {
        plat::setLogToStderr(false);
        plat::Recorder::instance().setKeepEvents(false);
        return true;
    }();
    (void)once;
}
