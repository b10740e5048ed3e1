// The menu document's history: the memory it holds after 1000 changes of the
// kinds a user makes, as a ratio to the size of a full menu file (40
// pictures), and the time of one undo (with its redo) next to a memcpy of
// that full menu. Run with repetitions for figures worth quoting:
//   build/ci/bench/document_bench --benchmark_repetitions=9 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "bench/full_menu.h"
#include "menufile/menu_writer.h"
#include "model/utility.h"
#include "ui/document/menu_document.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

using namespace brisa;

constexpr std::size_t kFullMenuBytes = menuFileSize(kMaxImages);
constexpr int kChanges = 1000;

// Heap bytes in use, where the C library tells them.
std::size_t heapInUse() {
#if defined(__GLIBC__)
    return mallinfo2().uordblks;
#else
    return 0;
#endif
}

// One change of a mix like a user's session: mostly values, then switches
// and lists, names, lanes, now and then a group or a deleted product.
void makeChange(MenuDocument& document, std::mt19937& random, int step) {
    const int product = static_cast<int>(random() % kProductCount);
    switch (step % 10) {
    case 0:
    case 1:
    case 2:
        document.commitValue(product, {ProductValue::CookTemp},
                             static_cast<std::uint32_t>(300 + random() % 70));
        break;
    case 3:
        document.commitValue(product, {ProductValue::HoldTime}, static_cast<std::uint32_t>(random() % 5000));
        break;
    case 4:
        document.setChoice(product, {ProductChoice::BasketOption}, static_cast<int>(random() % 3));
        break;
    case 5: {
        NameField name{};
        const std::u16string text = u"ITEM " + std::u16string(1, static_cast<char16_t>(u'A' + step % 26));
        Utility_storeTextField(name.data(), name.size(), text);
        document.setProductName(product, 0, name);
        break;
    }
    case 6:
        document.chooseLane(0, static_cast<int>(random() % kEditableLanes), static_cast<int>(random() % 10));
        break;
    case 7:
        document.toggleGroupMember(static_cast<int>(random() % 10), 1 + static_cast<int>(random() % 3));
        break;
    case 8:
        document.setGroupOnOff(1 + static_cast<int>(random() % 3), random() % 2 == 0);
        break;
    default:
        if (step % 50 == 9) {
            document.deleteProduct(product);
        } else {
            document.renameGroup(1, 0, step % 20 == 9 ? u"BREAKFAST" : u"MORNING");
        }
        break;
    }
}

void BM_MemcpyOfAFullMenu(benchmark::State& state) {
    const std::vector<std::uint8_t> source = buildMenuFile(bench::fullMenu());
    std::vector<std::uint8_t> destination(source.size());
    for (auto _ : state) {
        std::memcpy(destination.data(), source.data(), source.size());
        benchmark::DoNotOptimize(destination.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(source.size()));
}
BENCHMARK(BM_MemcpyOfAFullMenu);

// The history after 1000 changes (each one that changed something is a
// command): its memory, as measured by the heap, against the full menu file.
void BM_HistoryAfter1000Changes(benchmark::State& state) {
    std::size_t held = 0;
    int commands = 0;
    for (auto _ : state) {
        MenuDocument document(bench::fullMenu());
        std::mt19937 random(42);
        const std::size_t before = heapInUse();
        for (int step = 0; step < kChanges; ++step) {
            makeChange(document, random, step);
        }
        held = heapInUse() - before;
        commands = document.history().count();
        benchmark::DoNotOptimize(held);
    }
    state.counters["commands"] = commands;
    state.counters["held_bytes"] = static_cast<double>(held);
    state.counters["bytes_per_command"] = static_cast<double>(held) / commands;
    state.counters["ratio_to_full_menu"] = static_cast<double>(held) / static_cast<double>(kFullMenuBytes);
}
BENCHMARK(BM_HistoryAfter1000Changes)->Unit(benchmark::kMillisecond)->Iterations(3);

// One undo and its redo of a value change, on a document with 1000 changes
// behind it: the records of one product written back twice, and `changed`
// emitted twice (no view listens here).
void BM_UndoAndRedoOfAValue(benchmark::State& state) {
    MenuDocument document(bench::fullMenu());
    std::mt19937 random(42);
    for (int step = 0; step < kChanges; ++step) {
        makeChange(document, random, step);
    }
    document.commitValue(7, {ProductValue::CookTemp}, 333);
    for (auto _ : state) {
        document.history().undo();
        document.history().redo();
    }
    state.SetItemsProcessed(state.iterations() * 2);  // items: undos and redos
}
BENCHMARK(BM_UndoAndRedoOfAValue);

// The largest record set one command rewrites: deleting a group (the groups
// record, the lane record and the members of the groups after it).
void BM_UndoAndRedoOfAGroupDeletion(benchmark::State& state) {
    Menu menu = bench::fullMenu();
    for (int i = 0; i < 10; ++i) {
        menu.library->products[i].groupMask = 0b1111;
    }
    MenuDocument document(std::move(menu));
    document.deleteGroup(1);
    for (auto _ : state) {
        document.history().undo();
        document.history().redo();
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_UndoAndRedoOfAGroupDeletion);

}  // namespace

BENCHMARK_MAIN();
