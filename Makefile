# Miotelnik: build, run and test. Every target installs what is missing first.
BUILD      ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
TSAN_BUILD ?= build-tsan
# The test binaries whose code starts threads (the walk's workers, the
# archive's ordered pool, the two-thread sort, the rating thread).
TSAN_TESTS ?= test_scan test_backup test_results
# Tests that start a process: Qt starts it with clone(CLONE_VM|CLONE_VFORK),
# which ThreadSanitizer cannot follow (the child runs on the parent's memory
# and the sanitizer's state of the parent's thread), so every later report
# of that test is noise.
TSAN_SKIP ?= BackupFixture.ALaterBackupRemovesTheStaleTemporariesOfKilledOnes
# Where tidy-changed compares from: the files changed since this commit.
TIDY_BASE ?= HEAD~1
JOBS       ?= $(shell nproc)
FUZZ_SECONDS ?= 600
FUZZ_TARGETS ?=
# A compiler cache, when the machine has one, shares work between builds.
LAUNCHER   := $(if $(shell command -v ccache 2>/dev/null),-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

.PHONY: all deps build run test test-asan test-tsan format format-check tidy tidy-changed fuzz bench install clean

all: build

deps:
	@tools/install-deps.sh

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(LAUNCHER)

build: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

run: build
	@if [ -z "$${DISPLAY:-}" ] && [ -z "$${WAYLAND_DISPLAY:-}" ]; then \
	  echo "Brak ekranu (DISPLAY/WAYLAND_DISPLAY nie ustawione): uruchom w sesji graficznej albo przez xvfb-run make run."; \
	  exit 1; fi
	$(BUILD)/miotelnik

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

test-asan: deps
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DMIOTELNIK_SANITIZE=ON $(LAUNCHER)
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && ctest --output-on-failure -j $(JOBS)

test-tsan: deps
	cmake -S . -B $(TSAN_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMIOTELNIK_TSAN=ON $(LAUNCHER)
	cmake --build $(TSAN_BUILD) -j $(JOBS) --target $(TSAN_TESTS)
	cd $(TSAN_BUILD) && ctest --output-on-failure -j $(JOBS) -L '^($(subst $(eval) ,|,$(strip $(TSAN_TESTS))))$$' \
	  -E '^($(subst $(eval) ,|,$(strip $(TSAN_SKIP))))$$'

# The sources in the layout of .clang-format (format) or a list of the files
# that are not (format-check, which changes nothing).
format:
	git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format -i
format-check:
	git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror

# clang-tidy with .clang-tidy over every source (tidy) or over the sources
# changed since $(TIDY_BASE) (tidy-changed), with the build's compile
# commands; a finding fails the target.
tidy: build
	tools/run-tidy.sh $(BUILD) $(JOBS)
tidy-changed: build
	tools/run-tidy.sh $(BUILD) $(JOBS) $(TIDY_BASE)

fuzz:
	@tools/install-deps.sh --fuzz
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMIOTELNIK_FUZZ=ON
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzzers
	tools/run-fuzzers.sh $(FUZZ_BUILD) $(FUZZ_SECONDS) $(FUZZ_TARGETS)

bench: build
	@tools/install-deps.sh --bench
	cmake --build $(BUILD) -j $(JOBS) --target benches
	bench/run-all.sh $(BUILD)

install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(or $(PREFIX),/usr/local)"

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) $(TSAN_BUILD)
