# FryShop: the two commands of the quick start are `make play` and `make test`.
JOBS ?= $(shell nproc)
BUILD_RELEASE := build/release
BUILD_ASAN := build/asan
BUILD_FUZZ := build/fuzz
FUZZ_SECONDS ?= 60
CTEST_FLAGS := --output-on-failure --timeout 900 -j $(JOBS)

.PHONY: all deps configure build play test bench asan fuzz soak format clean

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

test: build
	@ctest --test-dir $(BUILD_RELEASE) $(CTEST_FLAGS) -LE soak

soak: build
	@FRYSHOP_SOAK_FULL=1 ctest --test-dir $(BUILD_RELEASE) $(CTEST_FLAGS) -L soak

bench: build
	@./scripts/run-benchmarks.sh $(BUILD_RELEASE)

asan: deps
	@cmake --preset asan >/dev/null
	@cmake --build $(BUILD_ASAN) -j $(JOBS)
	@ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
		ctest --test-dir $(BUILD_ASAN) $(CTEST_FLAGS) -LE soak

fuzz: deps
	@cmake --preset fuzz >/dev/null
	@cmake --build $(BUILD_FUZZ) -j $(JOBS)
	@./scripts/run-fuzzers.sh $(BUILD_FUZZ) $(FUZZ_SECONDS)

format:
	@find src tests bench fuzz -name '*.h' -o -name '*.cpp' | xargs clang-format -i

clean:
	@rm -rf build
