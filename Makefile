# Thin wrappers over scripts/ and CMake.
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)

.PHONY: deps configure build run test bench deb format clean

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

# Starts the program from the folder that holds the help files.
run: build
	@cd $(BUILD_DIR)/share && ../tamblo

test: build
	@bash scripts/check-format.sh
	@bash scripts/run-tests.sh $(BUILD_DIR)

# Benchmarks in release mode, each against a baseline measured in the same run.
bench: deps
	@bash scripts/run-bench.sh

deb: build
	@bash scripts/make-deb.sh $(BUILD_DIR)

format:
	@git ls-files -co --exclude-standard -- '*.cpp' '*.h' | grep -v '^build' | xargs clang-format -i

clean:
	@rm -rf $(BUILD_DIR)
