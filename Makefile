# The two commands a newcomer needs: `make run` and `make test`.
BUILD ?= build
JOBS ?= 2
CMAKE_FLAGS ?=

.PHONY: run test build package deps configure clean bench bench-peers bench-batch bench-startup tsan asan fuzz reliability

deps:
	@scripts/install-deps

configure: deps
	@if [ ! -f $(BUILD)/build.ninja ]; then cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS); fi

build: configure
	cmake --build $(BUILD) -j$(JOBS)

run: build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "No display is available, so the window cannot open here."; \
	  echo "Run 'make run' from a desktop session, or 'xvfb-run make run' for a virtual display,"; \
	  echo "or use the command line: $(BUILD)/bin/tovrel-cli --help"; \
	  exit 1; \
	fi
	cd $(BUILD)/bin && ./tovrel

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j$(JOBS) --timeout 300

# The Debian package kestrin-tovrel, built from the tree and copied here for
# `apt install ./kestrin-tovrel_*.deb`.
package: build
	cd $(BUILD) && cpack -G DEB
	cp $(BUILD)/kestrin-tovrel_*.deb .

bench: build
	@for b in $(BUILD)/bench/*; do [ -f "$$b" ] && [ -x "$$b" ] && "$$b"; done

clean:
	rm -rf $(BUILD)

# The upload tests and the streamed decode-and-resize under ThreadSanitizer, in a tree of
# their own (not part of `make test`).
TSAN_BUILD ?= build-tsan
TSAN_TESTS := upload_host_tests upload_job_tests upload_rows_tests upload_preparation_tests history_tests customuploader_host_tests \
              imaging_rowwindow_test imaging_loader_test
tsan: deps
	@if [ ! -f $(TSAN_BUILD)/build.ninja ]; then \
	  cmake -S . -B $(TSAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOVREL_SANITIZE=thread $(CMAKE_FLAGS); fi
	cmake --build $(TSAN_BUILD) --target $(TSAN_TESTS) -j$(JOBS)
	cd $(TSAN_BUILD)/tests && for t in $(TSAN_TESTS); do \
	  QT_QPA_PLATFORM=offscreen TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 suppressions=$(CURDIR)/tests/upload/tsan.supp" ./$$t || exit 1; done

# libFuzzer runs of every reader of files anybody can make (clang, ASan + UBSan), in a
# tree that builds only the fuzz targets; FUZZ_SECONDS per target. Not part of `make test`.
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZERS ?= ini_file_fuzzer settings_codec_fuzzer picture_list_fuzzer custom_uploader_fuzzer picture_loader_fuzzer \
           metadata_remover_fuzzer webp_reader_fuzzer avif_reader_fuzzer heif_reader_fuzzer jxl_reader_fuzzer
fuzz: deps
	@if [ ! -f $(FUZZ_BUILD)/build.ninja ]; then \
	  CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G Ninja -DTOVREL_FUZZ=ON $(CMAKE_FLAGS); fi
	cmake --build $(FUZZ_BUILD) --target $(FUZZERS) -j$(JOBS)
	fuzz/run-fuzzers $(FUZZ_BUILD) $(FUZZ_SECONDS) $(FUZZERS)

# The whole suite, slow tests included, under AddressSanitizer + UndefinedBehaviorSanitizer
# (gcc) in a tree of its own; any finding stops the test that made it.
ASAN_BUILD ?= build-asan
SANITIZER_ENV = QT_QPA_PLATFORM=offscreen TOVREL_SLOW_TESTS=1 \
  ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=1:check_initialization_order=1:strict_init_order=1 \
  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/reliability/lsan.supp
asan: deps
	@if [ ! -f $(ASAN_BUILD)/build.ninja ]; then \
	  cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DTOVREL_SANITIZE=address;undefined" $(CMAKE_FLAGS); fi
	cmake --build $(ASAN_BUILD) -j$(JOBS)
	cd $(ASAN_BUILD) && $(SANITIZER_ENV) ctest --output-on-failure -j$(JOBS) --timeout 900

# Data safety under SIGKILL, the big inputs, misbehaving plug-ins and the fuzz regressions,
# in the normal tree.
RELIABILITY_TARGETS := reliability_data_safety_test reliability_big_input_test reliability_null_name_host_test \
  upload_misbehaving_host_tests fuzz_replay_ini_file fuzz_replay_settings_codec fuzz_replay_picture_list fuzz_replay_custom_uploader fuzz_replay_picture_loader \
  fuzz_replay_metadata_remover fuzz_replay_webp_reader fuzz_replay_avif_reader fuzz_replay_heif_reader fuzz_replay_jxl_reader
reliability: configure
	cmake --build $(BUILD) --target $(RELIABILITY_TARGETS) -j$(JOBS)
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen TOVREL_SLOW_TESTS=1 \
	  ctest --output-on-failure -R '^(KilledSaves|BigInputs|NullNameHost|MisbehavingHost|fuzz_replay_)' --timeout 900

# Whole-command times beside other image tools (bench/peers.sh); a Release tree of its own.
PEERS_BUILD ?= build-release
bench-peers:
	@if [ ! -f $(PEERS_BUILD)/build.ninja ]; then \
	  cmake -S . -B $(PEERS_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release $(CMAKE_FLAGS); fi
	cmake --build $(PEERS_BUILD) --target tovrel_peer_driver tovrel-cli -j$(JOBS)
	bench/peers.sh $(PEERS_BUILD)

# tovrel's start beside a reference Qt Widgets window under Xvfb (bench/startup/startup.sh).
bench-startup: configure
	cmake --build $(BUILD) --target tovrel tovrel-cli tovrel_reference_window tovrel_fill_history tovrel_channel_ping testhost -j$(JOBS)
	bench/startup/startup.sh $(BUILD)

# A batch of 50 photos (4000x3000, made once into $(BUILD)/bench-batch) through the upload
# job and the custom uploader to a local host whose line is limited per connection; one and
# BATCH_PARALLEL transfers at a time. Slow, so not part of `make test`.
BATCH_MBIT ?= 40
BATCH_LATENCY_MS ?= 150
BATCH_PARALLEL ?= 1,4
bench-batch: configure
	cmake --build $(BUILD) --target tovrel_batch_bench -j$(JOBS)
	$(BUILD)/bench/tovrel_batch_bench --mbit $(BATCH_MBIT) --latency-ms $(BATCH_LATENCY_MS) \
	  --parallel $(BATCH_PARALLEL) --cache $(BUILD)/bench-batch
