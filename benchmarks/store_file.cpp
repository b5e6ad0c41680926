// The key-value store with 10^5 keys (album-like names, every type): the
// load of its file as at start, and one flush after one change (the file
// rewritten and synced). The load reports the heap the store holds per byte
// of file ("heapPerFileByte").

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "plat/core/Log.h"
#include "plat/core/Recorder.h"
#include "plat/storage/AtomicFile.h"
#include "plat/storage/StoreFile.h"
#include "plat/storage/UserDefault.h"

namespace {

// A store file of `keys` entries in a fresh folder; returns its path.
std::string writeStore(int keys) {
    char folder[] = "/tmp/velmorin-store-bench-XXXXXX";
    if (!::mkdtemp(folder)) return "";
    plat::ValueMap entries;
    for (int i = 0; i < keys; ++i) {
        const std::string n = std::to_string(i);
        switch (i % 4) {
            case 0: entries["Saved_Album_Photo_" + n] = plat::Value(i % 20); break;
            case 1: entries["My_Album_" + n + ".png"] = plat::Value(true); break;
            case 2: entries["Scale_Ratio_" + n] = plat::Value(0.91f); break;
            default: entries["Share_Image_Name_" + n] = plat::Value("My_Album_" + n + "_7.png");
        }
    }
    const std::string path = std::string(folder) + "/UserDefault.txt";
    plat::AtomicFile::replace(path, plat::StoreFile::serialize(entries));
    return path;
}

void removeStore(const std::string& path) {
    ::unlink(path.c_str());
    ::rmdir(path.substr(0, path.rfind('/')).c_str());
}

size_t heapInUse() { return mallinfo2().uordblks; }

void quiet() {
    plat::setLogToStderr(false);
    plat::Recorder::instance().setKeepEvents(false);
}

void BM_StoreLoad(benchmark::State& state) {
    quiet();
    const std::string path = writeStore(static_cast<int>(state.range(0)));
    plat::UserDefault* store = plat::UserDefault::getInstance();
    size_t held = 0;
    for (auto _ : state) {
        store->reset();
        const size_t before = heapInUse();
        store->setStorePath(path);
        held = heapInUse() - before;
        benchmark::DoNotOptimize(store->hasKey("Saved_Album_Photo_0"));
    }
    FILE* f = std::fopen(path.c_str(), "rb");
    std::fseek(f, 0, SEEK_END);
    const long fileBytes = std::ftell(f);
    std::fclose(f);
    state.counters["fileBytes"] = static_cast<double>(fileBytes);
    state.counters["heapPerFileByte"] = static_cast<double>(held) / static_cast<double>(fileBytes);
    store->reset();
    removeStore(path);
}
BENCHMARK(BM_StoreLoad)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_StoreFlush(benchmark::State& state) {
    quiet();
    const std::string path = writeStore(static_cast<int>(state.range(0)));
    plat::UserDefault* store = plat::UserDefault::getInstance();
    store->setStorePath(path);
    int n = 0;
    for (auto _ : state) {
        store->setIntegerForKey("Saved_Album_Photo_0", ++n);
        benchmark::DoNotOptimize(store->flush());
    }
    store->reset();
    removeStore(path);
}
BENCHMARK(BM_StoreFlush)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
