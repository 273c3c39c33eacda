# The two commands: `make run` and `make test`. Each installs what is
# missing for it, configures, builds what it needs and then runs the program
# or the tests.
BUILD ?= build
WEB_BUILD ?= $(BUILD)-web
HOST_BUILD ?= $(BUILD)-host
BUILD_TYPE ?= RelWithDebInfo
BENCH_BUILD ?= build-bench
SANITIZE_BUILD ?= build-sanitize
SANITIZE_FUZZ_EVENTS ?= 20000
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZERS = lesson_input render_options picture_link task_question glyph_table form_definition
CMAKE_FLAGS ?=
JOBS ?= $(shell nproc)

PREFIX ?= /usr/local

# The compilers go through ccache where the machine has it: building the
# same sources again, in this tree or another clone, is then mostly cache
# hits. Paths are taken relative to the tree, and not the directory, so
# that a clone elsewhere hits too.
CCACHE := $(shell command -v ccache 2>/dev/null)
ifneq ($(CCACHE),)
LAUNCHER = -DCMAKE_C_COMPILER_LAUNCHER=$(CCACHE) -DCMAKE_CXX_COMPILER_LAUNCHER=$(CCACHE)
export CCACHE_BASEDIR := $(CURDIR)
export CCACHE_NOHASHDIR := 1
endif

# A new build tree is made for Ninja: it prints a line a step and nothing
# when there is nothing to do, and it starts faster than recursive make. A
# tree made before keeps its generator, and there make names no directories.
CMAKE_GENERATOR ?= Ninja
export CMAKE_GENERATOR
MAKEFLAGS += --no-print-directory

.PHONY: all deps deps-package deps-web deps-desktop-test deps-test deps-bench deps-fuzz configure \
	configure-tests build run host-tools web web-tests test test-sanitize fuzz test-random-page bench install \
	package format clean

all: build

deps:
	@scripts/install-deps

deps-package:
	@scripts/install-deps package

deps-web:
	@scripts/install-deps web

deps-desktop-test:
	@scripts/install-deps desktop-test

deps-test:
	@scripts/install-deps test

deps-bench:
	@scripts/install-deps bench

deps-fuzz:
	@scripts/install-deps fuzz

# The desktop tree builds its tests once they are asked for (make build,
# make test), and then knows where the page is, for the browser tests; make
# run leaves that as it is and builds the program alone.
CONFIGURE_DESKTOP = cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(LAUNCHER)

configure: deps
	@$(CONFIGURE_DESKTOP) $(CMAKE_FLAGS) >/dev/null

configure-tests: deps-desktop-test
	@$(CONFIGURE_DESKTOP) -DVELMORA_BUILD_TESTS=ON -DVELMORA_WEB_PAGE=$(abspath $(WEB_BUILD))/velmora.html \
		$(CMAKE_FLAGS) >/dev/null

# The whole desktop tree: the program, its tools and data, and the tests.
build: configure-tests
	@cmake --build $(BUILD) -j $(JOBS)

run: configure
	@cmake --build $(BUILD) -j $(JOBS) --target velmora
	$(BUILD)/src/app/velmora

# The tool that writes the page's glyph table, in a tree of its own with
# the core alone: FreeType, no Qt.
host-tools: deps-web
	@cmake -S . -B $(HOST_BUILD) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(LAUNCHER) -DVELMORA_HOST_TOOLS=ON \
		$(CMAKE_FLAGS) >/dev/null
	@cmake --build $(HOST_BUILD) -j $(JOBS)

# The program as one page, $(WEB_BUILD)/velmora.html; its text is drawn from
# the glyph table that the host tools write. The toolchain file is named
# here rather than through emcmake, which echoes its command on every run.
EMSCRIPTEN_TOOLCHAIN ?= /usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake
web: host-tools
	@NODE_PATH=/usr/share/nodejs cmake -S . -B $(WEB_BUILD) -DCMAKE_TOOLCHAIN_FILE=$(EMSCRIPTEN_TOOLCHAIN) \
		-DCMAKE_BUILD_TYPE=Release $(LAUNCHER) \
		-DVELMORA_GLYPH_TABLE=$(abspath $(HOST_BUILD))/velmora-glyphs.bin \
		$(CMAKE_FLAGS) >/dev/null
	@NODE_PATH=/usr/share/nodejs cmake --build $(WEB_BUILD) -j $(JOBS)
	@echo "web: $(WEB_BUILD)/velmora.html"

# The framework's contract in a browser: a page of its own beside the program's.
web-tests: web
	@NODE_PATH=/usr/share/nodejs cmake --build $(WEB_BUILD) -j $(JOBS) --target velmora-contract_page

test: deps-test web-tests build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# The page under long randomized use, apart from `make test`: RANDOM_EVENTS
# events from RANDOM_SEED (held; RANDOM_SEED=new draws one) on each ENGINE
# (Chromium, Firefox, WebKit, or all three, one after the other); prints
# the seed and the events a second, and on a failure a shrunk event list.
RANDOM_EVENTS ?= 50000
RANDOM_SEED ?= 20261215
ENGINE ?= all
test-random-page: deps-test web configure
	@cmake --build $(BUILD) -j $(JOBS) --target velmora-render
	VELMORA_RANDOM_ENGINE=$(ENGINE) VELMORA_RANDOM_EVENTS=$(RANDOM_EVENTS) VELMORA_RANDOM_SEED=$(RANDOM_SEED) \
		VELMORA_RENDER=$(abspath $(BUILD))/src/tools/velmora-render \
		VELMORA_PAGE=$(abspath $(WEB_BUILD))/velmora.html tests/web/run.sh tests/web/random.test.mjs

# The whole test suite under AddressSanitizer, LeakSanitizer and UBSan, in a
# build tree of its own; any report fails the test that made it.
test-sanitize: deps-desktop-test
	@cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_SANITIZE=ON $(LAUNCHER) \
		-DVELMORA_BUILD_TESTS=ON $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	cd $(SANITIZE_BUILD) && QT_QPA_PLATFORM=offscreen VELMORA_FUZZ_EVENTS=$(SANITIZE_FUZZ_EVENTS) \
		ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1 \
		LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
		UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
		ctest --output-on-failure -j $(JOBS)

# The parsers under libFuzzer with ASan, LSan and UBSan, in a clang tree of
# their own: each for FUZZ_SECONDS from its seeds in tests/fuzz/corpus and
# what earlier runs found. A crash, a hang, a leak or a sanitizer report
# fails, leaving the input that did it in $(FUZZ_BUILD)/findings.
fuzz: deps-fuzz
	@cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ $(LAUNCHER) \
		-DVELMORA_FUZZ=ON $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS) --target $(FUZZERS:%=%_fuzz)
	@mkdir -p $(FUZZ_BUILD)/findings
	@for name in $(FUZZERS); do \
		mkdir -p $(FUZZ_BUILD)/corpus/$$name; \
		log=$(FUZZ_BUILD)/findings/$$name.log; \
		echo "fuzz: $$name, $(FUZZ_SECONDS) s"; \
		if ! $(FUZZ_BUILD)/tests/fuzz/$${name}_fuzz -max_total_time=$(FUZZ_SECONDS) -timeout=10 \
			-print_final_stats=1 -artifact_prefix=$(FUZZ_BUILD)/findings/$$name- \
			$(FUZZ_BUILD)/corpus/$$name tests/fuzz/corpus/$$name >$$log 2>&1; then \
			tail -n 60 $$log; \
			echo "fuzz: $$name failed; its input is in $(FUZZ_BUILD)/findings/"; \
			exit 1; \
		fi; \
		grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)|DONE +cov:' $$log; \
	done

# Benchmarks: drawing against the floor of one canvas fill, start-up against
# a minimal Qt window (under Xvfb), and the page in headless Chromium against
# a page of its size that fills the canvas once.
bench: deps-bench web
	@cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release -DVELMORA_BUILD_BENCH=ON $(LAUNCHER) \
		-DVELMORA_BUILD_TESTS=OFF $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BENCH_BUILD) -j $(JOBS)
	$(BENCH_BUILD)/bench/velmora_bench
	bench/startup $(BENCH_BUILD)
	VELMORA_PAGE=$(abspath $(WEB_BUILD))/velmora.html node bench/web/bench.mjs
	$(BENCH_BUILD)/bench/memory_bench
	VELMORA_PAGE=$(abspath $(WEB_BUILD))/velmora.html node bench/web/memory.mjs

# Installs into PREFIX (DESTDIR is honoured).
install: configure
	@cmake --build $(BUILD) -j $(JOBS)
	cmake --install $(BUILD) --prefix $(PREFIX)

# A .deb in $(BUILD)/.
package: deps-package configure
	@cmake --build $(BUILD) -j $(JOBS)
	cd $(BUILD) && cpack -G DEB

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf $(BUILD) $(WEB_BUILD) $(HOST_BUILD) $(BENCH_BUILD) $(SANITIZE_BUILD) $(FUZZ_BUILD)
