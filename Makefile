# A thin wrapper over CMake so that `make run` and `make test` are all a
# newcomer needs.
BUILD ?= build
CMAKE_FLAGS ?=
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
PREFIX ?= /usr/local

# The folder `make run` starts the program in. It is outside every build
# folder, so that `make clean` leaves the user's saved fans and hours alone.
RUN_DIR ?= run
DATA_FILES = Fan_VER.Dat Bin_Temp.Dat OthrTemp.Dat

.PHONY: all deps deps-test build configure run run-reset test test-sanitize bench fuzz clean \
        install package format format-check lint

all: build

# The Debian packages of tools/debian-packages.txt that are missing, installed
# with apt-get; with everything present this changes nothing. `deps` is what
# building and running need, `deps-test` adds what the tests need.
deps:
	@sh tools/deps.sh build

deps-test:
	@sh tools/deps.sh build test

# Configures the build folder when it has not been, and again whenever
# CMAKE_FLAGS is given and differs from the flags it was last configured with,
# so that `make test CMAKE_FLAGS=...` on an existing build takes the new flags.
CONFIGURED_FLAGS = $(BUILD)/barnvent-cmake-flags
configure:
	@if [ ! -f $(BUILD)/CMakeCache.txt ] || \
	    { [ -n '$(CMAKE_FLAGS)' ] && [ "$$(cat $(CONFIGURED_FLAGS) 2>/dev/null)" != '$(CMAKE_FLAGS)' ]; }; then \
	  cmake -S . -B $(BUILD) $(CMAKE_FLAGS) && printf '%s' '$(CMAKE_FLAGS)' > $(CONFIGURED_FLAGS); \
	fi

build: deps
	@$(MAKE) --no-print-directory configure
	cmake --build $(BUILD) -j $(JOBS)

# Runs the program in $(RUN_DIR), which receives a copy of each shipped data
# file that is not there yet: saved changes survive between runs and the
# defaults in data/ stay untouched. `make run-reset` puts the shipped defaults
# back.
run: build
	@mkdir -p $(RUN_DIR)
	@for f in $(DATA_FILES); do \
	  [ -e $(RUN_DIR)/$$f ] || cp data/$$f $(RUN_DIR)/$$f; done
	cd $(RUN_DIR) && $(CURDIR)/$(BUILD)/barnvent

run-reset:
	@mkdir -p $(RUN_DIR)
	@for f in $(DATA_FILES); do cp data/$$f $(RUN_DIR)/$$f; done
	@echo "$(RUN_DIR)/ holds the shipped data files again"

test: deps-test
	@$(MAKE) --no-print-directory build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# Every unit and scripted test again, built with AddressSanitizer and
# UndefinedBehaviorSanitizer; the first report fails its test. The tests of the
# real binary in tmux, of the package and of the manual are left to `make test`.
SANITIZE_BUILD ?= build-sanitize
test-sanitize: deps-test
	cmake -S . -B $(SANITIZE_BUILD) -DBARNVENT_SANITIZE=ON $(CMAKE_FLAGS)
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1 \
	UBSAN_OPTIONS=print_stacktrace=1 \
	ctest --test-dir $(SANITIZE_BUILD) --output-on-failure -j $(JOBS) -LE '^(e2e|package|docs)$$'

bench:
	@sh tools/deps.sh build bench
	cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DBARNVENT_BENCH=ON -DBARNVENT_TESTS=OFF $(CMAKE_FLAGS)
	cmake --build build-bench -j $(JOBS)
	cmake --build build-bench --target run-bench

fuzz:
	@sh tools/deps.sh build fuzz
	cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DBARNVENT_FUZZ=ON -DBARNVENT_TESTS=OFF $(CMAKE_FLAGS)
	cmake --build build-fuzz -j $(JOBS)
	cmake --build build-fuzz --target run-fuzz

# `sudo make install` puts the program, its default data files, the manual and
# the README under PREFIX; DESTDIR=... stages them elsewhere first.
install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

# A Debian package of the same files under /usr, in $(BUILD)/.
package: build
	cmake --build $(BUILD) --target package

# Formatting and static checks. clang-tidy reads the compile commands of the
# configured build and checks what .clang-tidy enables; every such warning
# counts as an error. The compiler's own warnings are the compiler build's
# business (-Wno-error keeps a -Werror build's flags from turning clang's
# extra warnings into lint failures), and the per-file count of suppressed
# warnings in system headers is left out of the report.
CLANG_FORMAT ?= clang-format
CLANG_TIDY ?= clang-tidy
FORMAT_FILES = $(shell find src tests bench fuzz \( -name '*.cpp' -o -name '*.hpp' \) 2>/dev/null | sort)
LINT_FILES = $(shell find src -name '*.cpp' | sort)

format:
	$(CLANG_FORMAT) -i $(FORMAT_FILES)

format-check:
	$(CLANG_FORMAT) --dry-run --Werror $(FORMAT_FILES)

lint:
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS) >/dev/null
	@status=0; printf '%s\n' $(LINT_FILES) | xargs -P $(JOBS) -n 1 \
	  $(CLANG_TIDY) -p $(BUILD) --quiet --extra-arg=-Wno-error --warnings-as-errors='*' \
	  >$(BUILD)/lint.log 2>&1 || status=$$?; \
	grep -v ' generated\.$$' $(BUILD)/lint.log; \
	if [ $$status -eq 0 ]; then echo "lint: no warnings"; else echo "lint: failed"; fi; \
	exit $$status

# The build folders only: $(RUN_DIR)/ keeps the user's saved data.
clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) build-bench build-fuzz
