#pragma once
// OpenSSL builds its provider and algorithm tables on the first cipher or digest used;
// done beside the start-up, no frame pays for it.

namespace engine::crypto {

// Safe from any thread, any number of times.
void Prepare();

}  // namespace engine::crypto
