# Convenience wrapper: every target installs missing system packages first.
# QT=6 builds with Qt 6 instead of Qt 5.15, each toolkit into folders of its own.
QT ?= 5
ifeq ($(filter 5 6,$(QT)),)
$(error QT is '$(QT)'; it must be 5 or 6)
endif
ifeq ($(QT),6)
BUILD_DIR ?= build-qt6
SANITIZE_DIR ?= build-sanitize-qt6
FUZZ_DIR ?= build-fuzz-qt6
else
BUILD_DIR ?= build
SANITIZE_DIR ?= build-sanitize
FUZZ_DIR ?= build-fuzz
endif
JOBS ?= $(shell nproc)

FUZZ_SECONDS ?= 60
FUZZ_TARGETS := layout_file ds2_file revel_file erba_file clipboard_paste

.PHONY: all deps configure build run test test-sanitize fuzz bench bench-startup clean

all: build

deps:
	@scripts/install-deps.sh qt$(QT)

configure: deps
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUINTARA_QT=$(QT) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS) -- --no-print-directory

run: build
	$(BUILD_DIR)/bin/quintara

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# Every test again, built with AddressSanitizer and UndefinedBehaviorSanitizer: any memory error,
# undefined behaviour or leak of our own fails its test.
test-sanitize: deps
	@cmake -S . -B $(SANITIZE_DIR) -DCMAKE_BUILD_TYPE=Debug -DQUINTARA_SANITIZE=ON \
		-DQUINTARA_QT=$(QT) >/dev/null
	@cmake --build $(SANITIZE_DIR) -j $(JOBS) -- --no-print-directory
	cd $(SANITIZE_DIR) && QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=fast_unwind_on_malloc=0 \
		LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
		UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --output-on-failure -j $(JOBS)

# Each fuzz target runs FUZZ_SECONDS on its seeds in fuzz/corpus plus what earlier runs found
# (kept in fuzz-out/corpus); a crashing input lands in fuzz-out/ and stops the run.
fuzz:
	@scripts/install-deps.sh qt$(QT) fuzz
	@CC=clang CXX=clang++ cmake -S . -B $(FUZZ_DIR) -DQUINTARA_FUZZ=ON \
		-DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUINTARA_QT=$(QT) >/dev/null
	@cmake --build $(FUZZ_DIR) -j $(JOBS) -- --no-print-directory
	@for target in $(FUZZ_TARGETS); do \
		mkdir -p fuzz-out/corpus/$$target && \
		echo "fuzz_$$target: $(FUZZ_SECONDS) s" && \
		$(FUZZ_DIR)/bin/fuzz_$$target -max_total_time=$(FUZZ_SECONDS) -timeout=10 \
			-rss_limit_mb=2048 -print_final_stats=1 -dict=fuzz/dict/$$target.dict \
			-artifact_prefix=fuzz-out/$$target- fuzz-out/corpus/$$target \
			fuzz/corpus/$$target 2>fuzz-out/$$target.log || \
			{ tail -n 40 fuzz-out/$$target.log; exit 1; }; \
		grep -E '^(stat::number_of_executed_units|Done )' fuzz-out/$$target.log; \
	done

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
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR) $(FUZZ_DIR)
