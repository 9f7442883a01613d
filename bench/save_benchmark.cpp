// The cost of the local save: the key derivation is the floor (1000 rounds of
// HMAC-SHA1, by design); saving and loading a full record should stay within 1.5 times it.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "BuildSettings.h"
#include "engine/Log.h"
#include "engine/headless/HeadlessRuntime.h"
#include "state/MainSave.h"
#include "state/Pbkdf2Sha1.h"
#include "state/RecordJson.h"
#include "state/Rijndael256.h"
#include "state/SaveFileCodec.h"
#include "state/SaveManager.h"

namespace {

// A record as a player's would be after some months: every array present, a name.
std::unique_ptr<fry::MainSave> PlayedRecord() {
    auto r = std::make_unique<fry::MainSave>();
    r->shopName = "바삭바삭 치킨 본점";
    r->onlineId = "player-1234";
    r->gold = 123456789.0;
    r->dailyRevenue = 987654.0;
    r->monthlyRevenue = 12345678.0;
    r->Init();
    // Runs after Init because it covers the size the array has by then. The values go 0, 12.5, 25,
    // so every other one has a fraction to write out.
    for (std::size_t i = 0; i < r->questProgress.size(); ++i) {
        r->questProgress[i] = static_cast<double>(i) * 12.5;
    }
    return r;
}

void BM_Pbkdf2KeyDerivation(benchmark::State& state) {
    // One SHA-1 result is 20 bytes, so a 32-byte key takes PBKDF2 two blocks of 1000 rounds each.
    const std::string salt(32, 's');
    for (auto _ : state) {
        benchmark::DoNotOptimize(fry::Pbkdf2Sha1::Derive(fry::build::kSavePassword, salt, 1000, 32));
    }
}
BENCHMARK(BM_Pbkdf2KeyDerivation)->Unit(benchmark::kMicrosecond);

void BM_SaveData(benchmark::State& state) {
    // Keeps console logging out of the measured time.
    fry::Log::SetConsoleLevel("off");
    fry::HeadlessRuntime h;
    fry::SaveManager::SetPlayerData(PlayedRecord());
    for (auto _ : state) {
        // A save that fails early could pass for a fast one, so a failure ends the run with an
        // error instead of a figure.
        if (!fry::SaveManager::SaveData()) {
            state.SkipWithError("save failed");
            break;
        }
    }
}
BENCHMARK(BM_SaveData)->Unit(benchmark::kMicrosecond);

// The same work without the durable write (fsync of the file and the folder).
void BM_SealRecord(benchmark::State& state) {
    // Built once outside the loop, so an iteration covers just the JSON text and the sealing.
    const auto record = PlayedRecord();
    for (auto _ : state) {
        benchmark::DoNotOptimize(fry::SaveFileCodec::Seal(fry::RecordJson<fry::MainSave>::ToText(*record),
                                                          fry::build::kSavePassword));
    }
}
BENCHMARK(BM_SealRecord)->Unit(benchmark::kMicrosecond);

void BM_LoadData(benchmark::State& state) {
    fry::Log::SetConsoleLevel("off");
    fry::HeadlessRuntime h;
    fry::SaveManager::SetPlayerData(PlayedRecord());
    // Written once before the timing starts, so that LoadData has a file to read.
    fry::SaveManager::SaveData();
    for (auto _ : state) {
        fry::SaveManager::LoadData();
    }
    // Checked after the loop, where it costs no measured time; any notice turns the result into an
    // error.
    if (!fry::SaveManager::unreadableSaveNotice.empty()) {
        state.SkipWithError("the saved file did not load");
    }
}
BENCHMARK(BM_LoadData)->Unit(benchmark::kMicrosecond);

void BM_Rijndael256CbcEncrypt(benchmark::State& state) {
    const fry::Rijndael256::Key key{};
    const fry::Rijndael256::Block iv{};
    const std::string data(static_cast<std::size_t>(state.range(0)), 'x');
    for (auto _ : state) {
        benchmark::DoNotOptimize(fry::Rijndael256::EncryptCbc(key, iv, data));
    }
    // Lets the library report bytes a second, so the 2,048-byte and the 1,048,576-byte runs can be
    // compared.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_Rijndael256CbcEncrypt)->Arg(2048)->Arg(1 << 20);

void BM_Rijndael256CbcDecrypt(benchmark::State& state) {
    const fry::Rijndael256::Key key{};
    const fry::Rijndael256::Block iv{};
    // Encrypted before the loop, so only the decryption is timed.
    const std::string ciphertext =
        fry::Rijndael256::EncryptCbc(key, iv, std::string(static_cast<std::size_t>(state.range(0)), 'x'));
    for (auto _ : state) {
        benchmark::DoNotOptimize(fry::Rijndael256::DecryptCbc(key, iv, ciphertext));
    }
    // Counts the plaintext size, not that of the ciphertext, so the rate is on the same basis as
    // in BM_Rijndael256CbcEncrypt.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_Rijndael256CbcDecrypt)->Arg(2048)->Arg(1 << 20);

}  // namespace
BENCHMARK_MAIN();
