# Convenience wrapper: every target installs missing system packages first.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)

.PHONY: all deps configure build run test bench bench-startup clean

all: build

deps:
	@scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS) -- --no-print-directory

run: build
	$(BUILD_DIR)/bin/quintara

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# Benchmarks of the back end and the reports; built only here, not by `make build`.
bench: build
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target quintara_bench -- --no-print-directory
	$(BUILD_DIR)/bin/quintara_bench

# Start-up time and memory of the program against a minimal Qt Quick program, on a virtual display.
bench-startup: build
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target startup_reference -- --no-print-directory
	xvfb-run -a -s "-screen 0 1920x1080x24" /usr/bin/python3 bench/startup.py \
		--program $(BUILD_DIR)/bin/quintara --reference $(BUILD_DIR)/bin/startup_reference

clean:
	rm -rf $(BUILD_DIR)
