# Set-up, build, test and a sample run. BUILD_DIR may be overridden.
BUILD_DIR ?= build
BUILD_TYPE ?= Release
JOBS ?= 2
EXAMPLE ?= examples/anchored-wall.tv5d
RUN_DIR := $(BUILD_DIR)/example-run

.PHONY: build test run clean deps check-sanitize package install

SAN_DIR ?= build-sanitize
# Executions per fuzz target in the bounded run of check-sanitize.
FUZZ_RUNS ?= 20000

# ccache, when installed, shares compiled objects between build trees.
LAUNCHER := $(if $(shell command -v ccache 2>/dev/null),-DCMAKE_CXX_COMPILER_LAUNCHER=ccache,)

build: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(LAUNCHER)
	cmake --build $(BUILD_DIR) -j$(JOBS)

deps:
	./scripts/install-deps.sh

test: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j$(JOBS)

# The Debian package (torven_VERSION_ARCH.deb), written into BUILD_DIR.
package: build
	cd $(BUILD_DIR) && cpack -G DEB

# Installs under PREFIX (default /usr/local; sudo may be needed).
PREFIX ?= /usr/local
install: build
	cmake --install $(BUILD_DIR) --prefix $(PREFIX)

# The engine writes beside its data file, so it runs on a copy, never in examples/.
# With a display the desktop program opens the copy; without one the runner
# analyses it.
run: build
	@example="$(EXAMPLE)"; \
	if [ ! -f "$$example" ]; then example=$$(ls examples/*.tv5d 2>/dev/null | head -n 1); fi; \
	if [ -z "$$example" ]; then echo "No example data file in examples/"; exit 2; fi; \
	mkdir -p $(RUN_DIR); \
	cp "$$example" $(RUN_DIR)/; \
	copy="$(RUN_DIR)/$$(basename "$$example")"; \
	if [ -n "$$DISPLAY" ] || [ -n "$$WAYLAND_DISPLAY" ]; then \
	  echo "Starting the desktop program on $$copy"; \
	  $(BUILD_DIR)/bin/Torven2015 "$$copy"; \
	else \
	  echo "No display (DISPLAY and WAYLAND_DISPLAY are unset): running $$copy through torven-run"; \
	  $(BUILD_DIR)/bin/torven-run "$$copy"; \
	fi

# The whole test suite under AddressSanitizer and UndefinedBehaviorSanitizer,
# then a short seeded run of every fuzz target.
check-sanitize:
	./scripts/install-deps.sh --sanitize
	CC=clang CXX=clang++ cmake -S . -B $(SAN_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DTORVEN_SANITIZE=ON -DTORVEN_FUZZ=ON -DTORVEN_BUILD_BENCHMARKS=OFF
	cmake --build $(SAN_DIR) -j$(JOBS)
	ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --test-dir $(SAN_DIR) --output-on-failure -j$(JOBS)
	./scripts/fuzz-smoke.sh $(SAN_DIR) $(FUZZ_RUNS)

clean:
	rm -rf $(BUILD_DIR) $(SAN_DIR)
