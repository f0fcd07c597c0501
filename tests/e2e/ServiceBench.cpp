// service_bench: one poke and request of a one-sentence text through a running editor's service,
// and 1,000 of them, beside the engine called directly on the same text (not a test; run it with
// wine from tests-bin, where the engines and their dictionaries are).
#include "EngineConfig.h"
#include "EngineExchange.h"
#include "JAZHXL.h"
#include "ServiceEditor.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const char kSentence[] = "吾輩は猫である。";

double Seconds(LARGE_INTEGER from, LARGE_INTEGER to) {
    LARGE_INTEGER frequency;
    ::QueryPerformanceFrequency(&frequency);
    return double(to.QuadPart - from.QuadPart) / double(frequency.QuadPart);
}

LARGE_INTEGER Now() {
    LARGE_INTEGER now;
    ::QueryPerformanceCounter(&now);
    return now;
}

class CNoAlerts : public CEngineAlerts {
public:
    void OnOutOfMemory(const char*) override {}
};

} // namespace

int wmain() {
    const int kRequests = 1000;
    ServiceEditor editor(71, L"/JC");
    CServiceClient client;
    if (!editor.Ready() || !client.Connect(editor.ServiceName())) {
        std::fprintf(stderr, "service_bench: no editor answers\n");
        return 1;
    }
    TranslateThrough(client, kSentence);  // the engine's dictionaries are loaded

    std::vector<double> trips;
    LARGE_INTEGER start = Now();
    for (int i = 0; i < kRequests; ++i) {
        LARGE_INTEGER before = Now();
        if (!TranslateThrough(client, kSentence)) {
            std::fprintf(stderr, "service_bench: request %d failed\n", i);
            return 1;
        }
        trips.push_back(Seconds(before, Now()));
    }
    const double serviceTotal = Seconds(start, Now());
    std::sort(trips.begin(), trips.end());

    CNoAlerts alerts;
    Set_JCTrans_Configure(BuildTransConfig(kJapaneseToChinese, EngineSettings()));
    CEngineExchange engine(kJapaneseToChinese, JC_Transfer, Japanese_Chinese_Kanzi_Process, alerts);
    start = Now();
    for (int i = 0; i < kRequests; ++i) {
        // A new text each time, or the engine answers from its cache.
        std::string text = std::to_string(i) + kSentence;
        engine.Translate({1, 932, 10932, 0}, text.c_str());
    }
    const double engineTotal = Seconds(start, Now());

    std::printf("service round trip (poke and request, one sentence): median %.2f ms, 90th percentile %.2f ms\n",
                trips[trips.size() / 2] * 1e3, trips[trips.size() * 9 / 10] * 1e3);
    std::printf("service throughput: %d requests in %.2f s, %.0f requests/s\n", kRequests, serviceTotal,
                kRequests / serviceTotal);
    std::printf("engine called directly: %d translations in %.3f s, %.0f translations/s (%.3f ms each)\n",
                kRequests, engineTotal, kRequests / engineTotal, engineTotal / kRequests * 1e3);
    return 0;
}
