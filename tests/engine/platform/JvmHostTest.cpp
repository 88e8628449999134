/*
 * Starts a real Java virtual machine and sends calls through the bridge and the host to a Java
 * test class, which records each call as text. A test makes a call and then fetches that record,
 * itself through the bridge, to see what arrived on the Java side. The way back is tested too:
 * Java fires a callback, the main queue holds it, and a drain hands it to the receiver registered
 * under a handle. Machine, bridge and Java record are shared by all tests here, so the fixture
 * resets what it can around each one.
 */
#include "engine/platform/JvmHost.h"

#include <jni.h>

#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "engine/base/Log.h"
#include "engine/base/MainQueue.h"
#include "engine/platform/JavaBridge.h"

namespace {

// JNI writes class names with slashes instead of dots.
constexpr const char* kActivity = "com/corvanta/Tenkoro/Tenkoro";

// One virtual machine for the process (a JVM cannot be started twice), with the test host class
// on its class path.
JavaVM* virtualMachine() {
    // The static is initialised once, on the first call. A failed start is kept as well: later
    // calls get the same null pointer and do not try again.
    static JavaVM* vm = [] {
        // The options hold bare pointers, so this string has to live until the machine has been
        // created.
        std::string classPath = std::string("-Djava.class.path=") + JAVA_CLASSES_DIR;
        // With -Xrs the machine makes less use of operating system signals and leaves them to the
        // test process.
        JavaVMOption options[] = {{const_cast<char*>(classPath.c_str()), nullptr},
                                  {const_cast<char*>("-Xrs"), nullptr}};
        // The 2 is the number of options and must follow the array above. JNI_FALSE makes an
        // option the machine does not know an error instead of skipping it.
        JavaVMInitArgs args{JNI_VERSION_1_8, 2, options, JNI_FALSE};
        JavaVM* created = nullptr;
        JNIEnv* env = nullptr;
        // Success also attaches the calling thread to the machine, so the tests can call Java from
        // it directly.
        if (JNI_CreateJavaVM(&created, reinterpret_cast<void**>(&env), &args) != JNI_OK)
            return static_cast<JavaVM*>(nullptr);
        return created;
    }();
    return vm;
}

struct Received : engine::HostCallback {
    // Copies the texts, because the references need not outlive the call, and notes the thread so
    // a test can compare it with its own.
    void onHostEvent(const std::string& e, const std::string& d, int v) override {
        event = e;
        data = d;
        value = v;
        thread = std::this_thread::get_id();
        ++count;
    }
    std::string event, data;
    int value = 0;
    int count = 0;
    std::thread::id thread;
};

class JvmHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here keeps the test body from running, so no test goes on without a
        // machine.
        ASSERT_NE(virtualMachine(), nullptr) << "the JVM did not start";
        engine::Log::setQuiet(true);
        host = std::make_shared<engine::JvmHost>(virtualMachine());
        bridge.setHost(host);
        // Throws away calls recorded by an earlier test, since the Java class and its record live
        // as long as the machine.
        takeCalls();
    }
    // The bridge is shared by the whole process and would otherwise keep this test's host.
    void TearDown() override { bridge.setHost(nullptr); }

    // Returns the calls recorded since the last time and empties the record. If the call itself
    // fails the result is "<missing>", which no test expects.
    std::string takeCalls() {
        return bridge.callStatic(kActivity, "takeCalls", "()Ljava/lang/String;")
            .value_or(engine::Value("<missing>"))
            .asString();
    }

    std::shared_ptr<engine::JvmHost> host;
    engine::JavaBridge& bridge = engine::JavaBridge::shared();
};

struct HostCall {
    bool instance;
    const char* method;
    const char* signature;
    engine::Array args;
    // The method name and its arguments, joined with '|', as the Java class writes them down.
    const char* recorded;
    engine::Value result;
};

TEST_F(JvmHostTest, EveryHostMethodRoundTripsItsArguments) {
    using engine::Value;
    // The rows vary the count and types of arguments and the kind of call. The emoji matters
    // because Java stores it as two UTF-16 units and JNI's own UTF-8 form differs from the
    // standard one for such characters, so a careless conversion would garble it. An empty text
    // and a line break must come through unchanged as well.
    const HostCall calls[] = {
        {true, "setCallBackObj", "(J)V", {Value(7)}, "setCallBackObj|7", Value()},
        // A negative number shows a long written as an int into the slot's low half.
        {true, "setCallBackObj", "(J)V", {Value(-7)}, "setCallBackObj|-7", Value()},
        {true,
         "drawWebView",
         "(Ljava/lang/String;IIIII)I",
         {Value("https://example.org/ad?a=1&b=2"), Value(3), Value(10), Value(-20), Value(300),
          Value(250)},
         "drawWebView|https://example.org/ad?a=1&b=2|3|10|-20|300|250",
         Value(103)},
        {true, "hiddenWebView", "(II)V", {Value(3), Value(1)}, "hiddenWebView|3|1", Value()},
        {true, "removeWebView", "(I)V", {Value(9)}, "removeWebView|9", Value()},
        {false,
         "execOpenURL",
         "(Ljava/lang/String;)V",
         {Value("market://details?id=x")},
         "execOpenURL|market://details?id=x",
         Value()},
        {true,
         "execOpenSpecialTweet",
         "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V",
         {Value("内定おめでとう！🎉 #テンコロ"), Value("/data/shot.png"), Value("https://x.y/z"),
          Value(42)},
         "execOpenSpecialTweet|内定おめでとう！🎉 #テンコロ|/data/shot.png|https://x.y/z|42",
         Value()},
        {true,
         "execInAppPurchase",
         "(Ljava/lang/String;)V",
         {Value("magic_card_30")},
         "execInAppPurchase|magic_card_30",
         Value()},
        {true,
         "getPurchaseItemInfoListAsync",
         "(Ljava/lang/String;)V",
         {Value("magic_card_10@magic_card_30@magic_card_50")},
         "getPurchaseItemInfoListAsync|magic_card_10@magic_card_30@magic_card_50",
         Value()},
        {true,
         "execOpenAppLinkAlet",
         "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V",
         {Value("新作"), Value(""), Value("1行目\n2行目"), Value(5)},
         "execOpenAppLinkAlet|新作||1行目\n2行目|5",
         Value()},
    };
    for (const HostCall& c : calls) {
        std::optional<Value> result =
            c.instance ? bridge.callInstance(kActivity, c.method, c.signature, c.args)
                       : bridge.callStatic(kActivity, c.method, c.signature, c.args);
        // Stops before the result is read; an empty optional means the call failed, while a void
        // method gives an empty Value.
        ASSERT_TRUE(result.has_value()) << c.method;
        EXPECT_EQ(*result, c.result) << c.method;
        // Taking the record also clears it, so each row is compared with its own call only.
        EXPECT_EQ(takeCalls(), c.recorded) << c.method;
    }
}

TEST_F(JvmHostTest, MissingMethodsAreReportedAndLaterCallsStillWork) {
    // The rows fail for different reasons: an unknown method, a known one with another signature,
    // an instance method called as static and the reverse, an unknown class, and an argument that
    // does not fit its signature.
    struct Missing {
        bool instance;
        const char* className;
        const char* method;
        const char* signature;
        engine::Array args;
    } missing[] = {
        {true, kActivity, "noSuchMethod", "()V", {}},
        {true, kActivity, "drawWebView", "(Ljava/lang/String;)I", {engine::Value("u")}},
        {false, kActivity, "removeWebView", "(I)V", {engine::Value(1)}},
        {true, kActivity, "execOpenURL", "(Ljava/lang/String;)V", {engine::Value("u")}},
        {false,
         "com/corvanta/Tenkoro/Nowhere",
         "execOpenURL",
         "(Ljava/lang/String;)V",
         {engine::Value("u")}},
        {true, kActivity, "removeWebView", "(I)V", {engine::Value("not a number")}},
    };
    for (const Missing& m : missing) {
        std::optional<engine::Value> result =
            m.instance ? bridge.callInstance(m.className, m.method, m.signature, m.args)
                       : bridge.callStatic(m.className, m.method, m.signature, m.args);
        EXPECT_FALSE(result.has_value()) << m.method << " " << m.signature;
    }
    // None of the failed calls may have reached a Java method, not even the one whose only fault
    // was its argument.
    EXPECT_EQ(takeCalls(), "");
    // A failed lookup leaves a Java exception pending, and further JNI calls are not allowed until
    // it is cleared; this call shows that the failures left nothing behind.
    EXPECT_TRUE(bridge.callInstance(kActivity, "removeWebView", "(I)V", {engine::Value(2)}));
    EXPECT_EQ(takeCalls(), "removeWebView|2");
}

// The activity may be re-created under the game, so it is asked for anew before every call.
TEST_F(JvmHostTest, InstanceCallsFetchTheActivityEachTime) {
    // Reads the counter with a static call, which needs no activity and so does not change what it
    // measures.
    auto fetches = [&] {
        return bridge.callStatic(kActivity, "activityFetches", "()I").value_or(-1).asInt(-1);
    };
    int before = fetches();
    EXPECT_TRUE(bridge.callInstance(kActivity, "removeWebView", "(I)V", {engine::Value(1)}));
    EXPECT_TRUE(bridge.callInstance(kActivity, "hiddenWebView", "(II)V",
                                    {engine::Value(1), engine::Value(0)}));
    EXPECT_TRUE(
        bridge.callStatic(kActivity, "execOpenURL", "(Ljava/lang/String;)V", {engine::Value("u")}));
    // Two instance calls add two; the static execOpenURL adds none.
    EXPECT_EQ(fetches(), before + 2);
}

TEST_F(JvmHostTest, CallBackArrivesOnTheMainThreadWithItsThreeValues) {
    // The native method has to be bound to the Java class before Java can call back through it.
    ASSERT_TRUE(host->registerCallbackNative(kActivity));
    Received received;
    // Java is given this number, not an address, and sends it back with each event; the bridge
    // uses it to find the receiver.
    int handle = bridge.registerCallback(&received);
    ASSERT_TRUE(bridge.callInstance(kActivity, "setCallBackObj", "(J)V", {engine::Value(handle)}));

    ASSERT_TRUE(bridge.callStatic(kActivity, "fireCallBack",
                                  "(Ljava/lang/String;Ljava/lang/String;I)V",
                                  {engine::Value("InAppPurchase_GetInfoSuccess"),
                                   engine::Value("魔法の名刺10枚@120円"), engine::Value(-3)}));
    // The event is only queued at this point, whatever thread Java fired it on.
    EXPECT_EQ(received.count, 0) << "delivered before the frame ran";
    engine::MainQueue::shared().drain();
    EXPECT_EQ(received.count, 1);
    EXPECT_EQ(received.event, "InAppPurchase_GetInfoSuccess");
    EXPECT_EQ(received.data, "魔法の名刺10枚@120円");
    EXPECT_EQ(received.value, -3);
    EXPECT_EQ(received.thread, std::this_thread::get_id());

    // A receiver that went away hears nothing more.
    bridge.unregisterCallback(handle);
    // Java still holds the old handle and fires with it. The event finds no receiver, so the count
    // stays at 1 after the drain.
    ASSERT_TRUE(bridge.callStatic(
        kActivity, "fireCallBack", "(Ljava/lang/String;Ljava/lang/String;I)V",
        {engine::Value("AdMovie_AdWatched"), engine::Value(""), engine::Value(0)}));
    engine::MainQueue::shared().drain();
    EXPECT_EQ(received.count, 1);
}

}  // namespace
