# FryShop: the two commands of the quick start are `make play` and `make test`.
JOBS ?= $(shell nproc)
BUILD_RELEASE := build/release
BUILD_ASAN := build/asan
BUILD_TSAN := build/tsan
BUILD_FUZZ := build/fuzz
BUILD_WEB := build/web
WEB_PORT ?= 8080
FUZZ_SECONDS ?= 60
CTEST_FLAGS := --output-on-failure --timeout 900 -j $(JOBS)

.PHONY: all deps configure build play test package bench asan tsan fuzz soak pseudo-tour format tidy clean web web-serve

all: build

deps:
	@./scripts/install-deps.sh

$(BUILD_RELEASE)/build.ninja: | deps
	@cmake --preset release >/dev/null

configure: $(BUILD_RELEASE)/build.ninja

build: deps configure
	@cmake --build $(BUILD_RELEASE) -j $(JOBS)

play: build
	@./$(BUILD_RELEASE)/bin/fryshop $(ARGS)

test: build web
	@ctest --test-dir $(BUILD_RELEASE) $(CTEST_FLAGS) -LE soak

# The Debian packages (fryshop, fryshop-data, fryshop-services) from debian/, built by
# dpkg-buildpackage with Debian's hardening flags, into build/package/.
BUILD_PACKAGE := $(CURDIR)/build/package
package: deps
	@mkdir -p $(BUILD_PACKAGE)
	@FRYSHOP_DEB_DIR=$(BUILD_PACKAGE) dpkg-buildpackage -b -us -uc -j$(JOBS) \
		--buildinfo-option=-u$(BUILD_PACKAGE) --buildinfo-file=$(BUILD_PACKAGE)/fryshop.buildinfo \
		--changes-option=-u$(BUILD_PACKAGE) --changes-file=$(BUILD_PACKAGE)/fryshop.changes
	@ls $(BUILD_PACKAGE)/*.deb

# The screen tour in the pseudo-language (content/i18n/qps) in full: every text bracketed,
# longer than English, and still fitting its box, the boxes make test lets be included, with
# the pictures (build/release/screens/qps).
pseudo-tour: build
	@FRYSHOP_PSEUDO_TOUR=1 FRYSHOP_BUILD_DIR=$(BUILD_RELEASE) ./$(BUILD_RELEASE)/bin/scenes_tests --gtest_filter='Screens/*qps*'

soak: build
	@FRYSHOP_SOAK_FULL=1 ctest --test-dir $(BUILD_RELEASE) $(CTEST_FLAGS) -L soak

bench: build web
	@./scripts/install-deps.sh --bench
	@./scripts/run-benchmarks.sh $(BUILD_RELEASE)
	@node bench/web/web-bench.mjs $(BUILD_RELEASE) --json $(BUILD_RELEASE)/bench-web.json

asan: deps
	@cmake --preset asan >/dev/null
	@cmake --build $(BUILD_ASAN) -j $(JOBS)
	@ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
		ctest --test-dir $(BUILD_ASAN) $(CTEST_FLAGS) -LE soak

# The threaded tests (online, audio, app, services) under ThreadSanitizer.
tsan: deps
	@cmake --preset tsan >/dev/null
	@cmake --build $(BUILD_TSAN) -j $(JOBS)
	@TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1 \
		ctest --test-dir $(BUILD_TSAN) $(CTEST_FLAGS) -LE soak

fuzz: deps
	@cmake --preset fuzz >/dev/null
	@cmake --build $(BUILD_FUZZ) -j $(JOBS)
	@./scripts/run-fuzzers.sh $(BUILD_FUZZ) $(FUZZ_SECONDS)

# The browser build (emscripten) into $(BUILD_WEB)/page, with brotli and gzip copies of its
# files; `make web-serve` serves it on this machine only, as a host would (docs/HOSTING.md).
$(BUILD_WEB)/build.ninja: | deps
	@NODE_PATH=/usr/share/nodejs emcmake cmake -S . -B $(BUILD_WEB) -G Ninja -DCMAKE_BUILD_TYPE=Release \
		-DFRYSHOP_BUILD_TESTS=OFF -DFRYSHOP_BUILD_BENCH=OFF >/dev/null

web: $(BUILD_WEB)/build.ninja
	@NODE_PATH=/usr/share/nodejs cmake --build $(BUILD_WEB) -j $(JOBS)

web-serve: web
	@node scripts/web-server.mjs $(BUILD_WEB)/page $(WEB_PORT)

format:
	@find src tests bench fuzz -name '*.h' -o -name '*.cpp' | xargs clang-format -i
	@./scripts/format-js.sh --write

# The checks of .clang-tidy over every file the release build compiles (several minutes, so
# not part of `make test`).
tidy: build
	@./scripts/run-tidy.sh $(BUILD_RELEASE) $(JOBS)

clean:
	@rm -rf build
