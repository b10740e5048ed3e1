// The ways CRC-16/MODBUS is computed here. Utility_getCRC16 (utility.h) picks
// the fastest one the processor offers; the others stay reachable so the tests
// can hold every path against the byte-at-a-time definition.
#pragma once

#include <cstddef>
#include <cstdint>

namespace brisa::crc16 {

// Each function continues a CRC: pass 0xFFFF to start one, or the result of an
// earlier call to go on with the following bytes.

// One table look-up per byte through l_Crc16Table: the definition.
std::uint16_t updateBytewise(std::uint16_t crc, const void* data, std::size_t count);

// Eight bytes per step through eight tables derived from l_Crc16Table
// (slicing-by-8); runs on any processor.
std::uint16_t updateSliced(std::uint16_t crc, const void* data, std::size_t count);

// True when this build has a carry-less multiply path and the processor
// running it has the instruction (PCLMULQDQ on x86-64). Chosen at run time,
// so the build needs no processor-specific compiler options.
bool hasCarrylessMultiply();

// Folds 64 bytes per step with carry-less multiplication and finishes with
// the sliced loop. Only call it when hasCarrylessMultiply() is true.
std::uint16_t updateFolded(std::uint16_t crc, const void* data, std::size_t count);

// The same on 512-bit registers, 256 bytes per step, where the processor has
// AVX-512 and VPCLMULQDQ. Only call it when hasWideCarrylessMultiply() is true.
bool hasWideCarrylessMultiply();
std::uint16_t updateFoldedWide(std::uint16_t crc, const void* data, std::size_t count);

// The path Utility_getCRC16 uses: the fastest of the above the processor has.
std::uint16_t update(std::uint16_t crc, const void* data, std::size_t count);

}  // namespace brisa::crc16
