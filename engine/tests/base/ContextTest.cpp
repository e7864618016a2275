/*
 * Checks the context that owns the services, its main queue, log capture and the default random
 * source. A context made on the stack is the current one until it is destroyed or another is
 * nested inside it, and the tests rely on that as well as on the order in which services are torn
 * down.
 */
#include <gtest/gtest.h>

#include <thread>

#include "eng/base/Context.h"
#include "eng/base/Log.h"
#include "eng/base/Seams.h"

namespace {

struct Counter : eng::Service {
    static std::unique_ptr<Counter> createDefault() { return std::make_unique<Counter>(); }
    int value = 0;
};

struct Order : eng::Service {
    Order(std::vector<int>* out_, int id_) : out(out_), id(id_) {}
    // Writes its id when it dies, so the vector holds the order of destruction. The vector must
    // therefore outlive the context that owns the service.
    ~Order() override { out->push_back(id); }
    std::vector<int>* out;
    int id;
};
// Services are told apart by type. Two subclasses can live side by side, whereas a second install
// of one type would replace the first.
struct OrderA : Order {
    using Order::Order;
};
struct OrderB : Order {
    using Order::Order;
};

TEST(Context, ServicesAreCreatedOnFirstUseAndReplaceable) {
    eng::Context ctx;
    // find creates nothing, whereas get on the next line works without any install.
    EXPECT_EQ(ctx.find<Counter>(), nullptr);
    ctx.get<Counter>().value = 3;
    EXPECT_EQ(ctx.get<Counter>().value, 3);
    ctx.install(std::make_unique<Counter>());
    // Back to 0, which shows that the new instance took the place of the one holding 3.
    EXPECT_EQ(ctx.get<Counter>().value, 0);
}

TEST(Context, ServicesDieInReverseOrderAndContextsNest) {
    std::vector<int> deaths;
    {
        eng::Context outer;
        {
            eng::Context inner;
            EXPECT_EQ(&eng::Context::current(), &inner);
            inner.install<OrderA>(std::make_unique<OrderA>(&deaths, 1));
            inner.install<OrderB>(std::make_unique<OrderB>(&deaths, 2));
        }
        EXPECT_EQ(&eng::Context::current(), &outer);
    }
    EXPECT_EQ(deaths, (std::vector<int>{2, 1}));
    EXPECT_EQ(eng::Context::tryCurrent(), nullptr);
}

TEST(Context, MainQueueRunsWorkFromOtherThreadsInOrderAndDefersReposts) {
    eng::Context ctx;
    std::vector<int> seen;
    std::thread t([&] {
        for (int i = 0; i < 3; ++i) ctx.mainQueue().post([&seen, i] { seen.push_back(i); });
    });
    // Joined before the next post, so the thread's three tasks are ahead of it in the queue.
    t.join();
    ctx.mainQueue().post([&] { ctx.mainQueue().post([&] { seen.push_back(99); }); });
    // Four is the three pushes plus the task that posts again. The work it posts waits for the
    // next drain, which runs one task.
    EXPECT_EQ(ctx.mainQueue().drain(), 4u);
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(ctx.mainQueue().drain(), 1u);
    EXPECT_EQ(seen.back(), 99);
}

TEST(Log, CaptureCollectsFormattedLinesIncludingLongOnes) {
    eng::LogCapture capture;
    eng::log("enviamos al servidor %s", "{}");
    std::string longText(2000, 'x');
    eng::log("JSON %s", longText.c_str());
    auto lines = capture.lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "enviamos al servidor {}");
    // "JSON " is 5 characters and the text 2000, so 2005 means that nothing was cut off.
    EXPECT_EQ(lines[1].size(), 2005u);
}

TEST(Seams, DefaultRandomFollowsTheCLibrary) {
    eng::Context ctx;
    eng::random::seed(7);
    int a = eng::random::next();
    // Seeding the C library again with 7 restarts its sequence, so its first number must equal the
    // one already taken.
    std::srand(7);
    EXPECT_EQ(a, std::rand());
    EXPECT_EQ(eng::random::maxValue(), RAND_MAX);
}

} // namespace
