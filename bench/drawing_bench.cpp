// How long a picture takes, against the floor of filling the canvas once:
// the redraw and the whole scroll bar change through the real window code.
#include <QByteArray>
#include <Unit2.h>
#include <Unit3.h>
#include <application.h>
#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <new>
#include <text.h>
#include <vector>

// Every heap allocation in the process is counted, so that a benchmark can
// report how many its loop made.
namespace {
// Counts calls, not bytes, and only ever grows; a benchmark reads it before its loop and subtracts
// that value afterwards.
std::atomic<long> allocations{0};
}

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would pass for a failed allocation; one byte gives the
    // non-null pointer that new must return.
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    // Forwards to the single form, which does the counting, so that a new[] is counted once and
    // not twice.
    return operator new(size);
}
// The blocks come from malloc, so this and the other three forms must hand them to free.
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

using namespace velmora;
using Clock = std::chrono::steady_clock;

constexpr int kWidth = 969;
constexpr int kHeight = 465;

// Call after the loop, when iterations() holds the final count: 3,000 allocations over 1,000
// iterations give 3.
void ReportAllocations(benchmark::State& state, long before) {
    state.counters["allocs_per_iter"] = benchmark::Counter(
        static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations()));
}

void Memset(benchmark::State& state) {
    std::vector<std::uint32_t> pixels(kWidth * kHeight);
    for (auto _ : state) {
        std::memset(pixels.data(), 0x5A, pixels.size() * sizeof(std::uint32_t));
        benchmark::ClobberMemory();
    }
}

void FillCanvas(benchmark::State& state) {
    Raster raster(kWidth, kHeight, 0);
    TCanvas canvas(raster, EmbeddedFace());
    canvas.Brush.Color = clCream;
    const long before = allocations.load();
    for (auto _ : state) {
        canvas.FillRect({0, 0, kWidth, kHeight});
        // A compiler barrier: the pixels count as read here, so the fill can't be dropped as
        // overwritten by the next one.
        benchmark::ClobberMemory();
    }
    ReportAllocations(state, before);
}

// Brings `form` to n steps the way the program does.
template <typename Form> void ShowSteps(Form* form, int n) {
    // FormActivate draws the one-step picture itself, so n and the picture are set even when n is
    // 1 and the position stays the same.
    form->FormActivate(form);
    form->ScrollBar1->SetPosition(n);
}

template <typename Form> void Redraw(benchmark::State& state, Form* form) {
    ShowSteps(form, static_cast<int>(state.range(0)));
    // Read after ShowSteps, so that the set-up's allocations stay out of the figure.
    const long before = allocations.load();
    for (auto _ : state) {
        form->kresba();
        form->kresba2();
        benchmark::ClobberMemory();
    }
    ReportAllocations(state, before);
}

// The handler as a scroll bar change runs it: counter, picture, repaint
// request; alternating between two neighbouring positions.
template <typename Form> void ScrollChange(benchmark::State& state, Form* form) {
    const int n = static_cast<int>(state.range(0));
    ShowSteps(form, n);
    bool up = true;
    for (auto _ : state) {
        // The bar starts at n, so the first call goes to n - 1 and each later one moves it again:
        // 36, 37, 36 for n = 37.
        form->ScrollBar1->SetPosition(up ? n - 1 : n);
        up = !up;
        benchmark::ClobberMemory();
    }
}

template <typename Form> void Formula(benchmark::State& state, Form* form) {
    ShowSteps(form, static_cast<int>(state.range(0)));
    const long before = allocations.load();
    for (auto _ : state) {
        // Button1Click picks the formula by the step count, so 1 and 200 time different drawing
        // code. The picture is not redrawn in between; each formula is painted over the last.
        form->Button1Click(form->Button1);
        benchmark::ClobberMemory();
    }
    ReportAllocations(state, before);
}

// The budgets as ratios measured side by side in one loop, so that the
// machine's mood affects both alike. The floor is the fill of floor/FillRect.
template <typename Form> void Ratios(benchmark::State& state, Form* form) {
    Raster raster(kWidth, kHeight, 0);
    TCanvas canvas(raster, EmbeddedFace());
    ShowSteps(form, 200);
    Clock::duration fill{};
    Clock::duration redraw{};
    Clock::duration change{};
    bool up = true;
    for (auto _ : state) {
        auto t0 = Clock::now();
        canvas.FillRect({0, 0, kWidth, kHeight});
        benchmark::ClobberMemory();
        auto t1 = Clock::now();
        form->kresba();
        form->kresba2();
        benchmark::ClobberMemory();
        auto t2 = Clock::now();
        // The position alternates, so the redraw above covers 200 and 199 steps by turns.
        form->ScrollBar1->SetPosition(up ? 199 : 200);
        benchmark::ClobberMemory();
        auto t3 = Clock::now();
        up = !up;
        fill += t1 - t0;
        redraw += t2 - t1;
        change += t3 - t2;
    }
    // Totals are divided, not averaged per pass, and the clock's unit cancels out: 10 ms of redraw
    // over 4 ms of fill give 2.5.
    state.counters["redraw200_over_fill"] =
        static_cast<double>(redraw.count()) / static_cast<double>(fill.count());
    state.counters["change_over_fill"] =
        static_cast<double>(change.count()) / static_cast<double>(fill.count());
}

} // namespace

int main(int argc, char** argv) {
    // Qt reads this as the application object is made, so it must be set first; offscreen needs no
    // display.
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    // The application sees only the program name; flags such as --benchmark_filter stay for
    // benchmark::Initialize.
    int qtArgc = 1;
    TApplication application(qtArgc, argv);
    application.Initialize();
    application.CreateForm(Unit2::Form2);
    application.CreateForm(Unit3::Form3);
    // CreateForm fills these globals; read earlier they would be null, and the lambdas below
    // capture the pointers by value.
    TForm2* main = Unit2::Form2;
    TForm3* second = Unit3::Form3;

    benchmark::RegisterBenchmark("floor/memset", Memset);
    benchmark::RegisterBenchmark("floor/FillRect", FillCanvas);
    benchmark::RegisterBenchmark("redraw/main", [main](auto& s) { Redraw(s, main); })
        ->Arg(1)
        ->Arg(37)
        ->Arg(200);
    benchmark::RegisterBenchmark("redraw/second", [second](auto& s) { Redraw(s, second); })
        ->Arg(1)
        ->Arg(37)
        ->Arg(200);
    benchmark::RegisterBenchmark("change/main", [main](auto& s) { ScrollChange(s, main); })
        ->Arg(37)
        ->Arg(200);
    benchmark::RegisterBenchmark("change/second", [second](auto& s) { ScrollChange(s, second); })
        ->Arg(37)
        ->Arg(200);
    benchmark::RegisterBenchmark("formula/main", [main](auto& s) { Formula(s, main); })
        ->Arg(1)
        ->Arg(200);
    benchmark::RegisterBenchmark("formula/second", [second](auto& s) { Formula(s, second); })
        ->Arg(1)
        ->Arg(200);
    benchmark::RegisterBenchmark("ratios/main", [main](auto& s) { Ratios(s, main); });
    benchmark::RegisterBenchmark("ratios/second", [second](auto& s) { Ratios(s, second); });

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
