# The two commands of the README: `make run` and `make test`. Both set up, configure and build.
BUILD_DIR := build
# The app a person runs, and the benchmarks, are an optimised build without sanitizers, in a
# build directory of its own; the tests keep the sanitizers.
RELEASE_DIR := build-release
# The fuzz targets: clang with libFuzzer; `make test` runs each for a bounded number of inputs.
FUZZ_DIR := build-fuzz
FUZZ_SECONDS ?= 60
# The browser build: the static site, and emscripten's build directory beside it.
WEB_DIR := build-web
WEB_PORT ?= 8631
PREFIX ?= $(HOME)/.local
JOBS ?= $(shell nproc)
export ASAN_OPTIONS ?= detect_leaks=1:abort_on_error=0
export LSAN_OPTIONS ?= suppressions=$(CURDIR)/scripts/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS ?= print_stacktrace=1:halt_on_error=1
# ccache (when installed) shares compiles between work trees: paths are taken relative to the tree.
export CCACHE_BASEDIR ?= $(CURDIR)
export CCACHE_NOHASHDIR ?= 1

.PHONY: setup configure build release run test bench install fuzz-build fuzz web serve-web test-web bench-web clean

setup:
	./scripts/setup

configure: setup
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Sanitize

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

release: setup
	cmake -S . -B $(RELEASE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release
	cmake --build $(RELEASE_DIR) -j $(JOBS)

run: release
	$(RELEASE_DIR)/bin/kanji-drill $(ARGS)

fuzz-build: setup
	CC=clang-14 CXX=clang++-14 cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Fuzz -DKD_FUZZ=ON
	cmake --build $(FUZZ_DIR) -j $(JOBS) --target fuzz-targets

test: build fuzz-build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)
	ctest --test-dir $(FUZZ_DIR) -L fuzz --output-on-failure -j $(JOBS)
	$(MAKE) test-web

# The browser build (on the test build's shipped data) in Debian's chromium.
test-web:
	./scripts/web/build-web $(WEB_DIR) $(BUILD_DIR)/shipped $(JOBS)
	cd tests/web && node --test --test-concurrency=1

# Each fuzz target for FUZZ_SECONDS, on a corpus kept between runs in build-fuzz/corpus-long.
fuzz: fuzz-build
	./scripts/run-fuzzers $(FUZZ_DIR) $(FUZZ_SECONDS)

bench: release
	./scripts/run-benchmarks $(RELEASE_DIR)/bin

# The app, its shipped data, a desktop entry and an icon under PREFIX (XDG layout).
install: release
	cmake --install $(RELEASE_DIR) --prefix $(PREFIX)

# The app in the browser: every library from Debian's sources (cached in ~/.cache/kanji-drill-web),
# the module, the page and the optimised build's shipped data in build-web/.
web: release
	./scripts/web/build-web $(WEB_DIR) $(RELEASE_DIR)/shipped $(JOBS)

# The browser build's figures (tests/web/bench.mjs): bytes and time to the grade page, frames while
# tracing, the check's judgement, sizes.
bench-web: web
	cd tests/web && node bench.mjs

serve-web: web
	./scripts/web/serve-web --port $(WEB_PORT) --root $(WEB_DIR)

clean:
	rm -rf $(BUILD_DIR) $(RELEASE_DIR) $(FUZZ_DIR) $(WEB_DIR) build-wasm
