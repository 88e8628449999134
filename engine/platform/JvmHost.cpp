/*
 * Carries out bridge calls on a running Java machine. Each call gets the thread's JNIEnv, opens a
 * local reference frame, resolves the class, for instance calls the activity object, and the
 * method, then converts the arguments, invokes by result type and closes the frame. Pending
 * exceptions are cleared between these steps, because most JNI functions must not be called while
 * one is pending. In the other direction, a native method registered on a Java class passes its
 * events to JavaBridge.
 */
#include "engine/platform/JvmHost.h"

#include <jni.h>

#include "engine/base/Log.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/JavaText.h"
#include "engine/platform/JniSignature.h"

namespace engine {

namespace {

// The getter is declared to return Object, so the method itself is later looked up on the named
// class, not through the getter's return type.
constexpr const char* kActivityGetter = "getJavaActivity";
constexpr const char* kActivityGetterSignature = "()Ljava/lang/Object;";
constexpr const char* kStringType = "Ljava/lang/String;";

// Copies the string out and releases Java's buffer, so the result does not depend on the jstring.
// A null string reads as empty.
std::string toUtf8(JNIEnv* env, jstring text) {
    if (!text)
        return "";
    jsize length = env->GetStringLength(text);
    const jchar* units = env->GetStringChars(text, nullptr);
    std::string out = JavaText::toUtf8(reinterpret_cast<const char16_t*>(units),
                                       static_cast<std::size_t>(length));
    env->ReleaseStringChars(text, units);
    return out;
}

jstring toJava(JNIEnv* env, const std::string& text) {
    std::u16string units = JavaText::toUtf16(text);
    return env->NewString(reinterpret_cast<const jchar*>(units.data()),
                          static_cast<jsize>(units.size()));
}

// jvalue is a union, so the member written must be the one the signature's type calls for. A
// string becomes a new local reference, which call() frees with its frame.
jvalue toJava(JNIEnv* env, const std::string& type, const Value& value) {
    jvalue out{};
    if (type == "I")
        out.i = value.asInt();
    if (type == "J")
        out.j = value.asInt();
    if (type == "Z")
        out.z = value.asBool(value.asInt() != 0) ? JNI_TRUE : JNI_FALSE;
    if (type == "F")
        out.f = value.asFloat();
    if (type == "D")
        out.d = value.asFloat();
    if (type == kStringType)
        out.l = toJava(env, value.asString());
    return out;
}

// Clears a pending exception; true when there was one.
bool failed(JNIEnv* env) {
    if (!env->ExceptionCheck())
        return false;
    env->ExceptionClear();
    return true;
}

// Only strings are brought back. Any other object or array gives the same null Value as a void
// method, though the call still counts as made.
Value objectResult(JNIEnv* env, const std::string& type, jobject object) {
    if (type == kStringType)
        return Value(toUtf8(env, static_cast<jstring>(object)));
    return Value();
}

// Calls through a static method (target null) or on an object, by the result type.
Value invoke(JNIEnv* env, const std::string& type, jclass cls, jobject target, jmethodID id,
             const jvalue* args) {
    if (type == "V") {
        target ? env->CallVoidMethodA(target, id, args) : env->CallStaticVoidMethodA(cls, id, args);
        return Value();
    }
    if (type == "I")
        return Value(target ? env->CallIntMethodA(target, id, args)
                            : env->CallStaticIntMethodA(cls, id, args));
    if (type == "J")
        return Value(static_cast<int>(target ? env->CallLongMethodA(target, id, args)
                                             : env->CallStaticLongMethodA(cls, id, args)));
    if (type == "Z")
        return Value(static_cast<bool>(target ? env->CallBooleanMethodA(target, id, args)
                                              : env->CallStaticBooleanMethodA(cls, id, args)));
    if (type == "F")
        return Value(target ? env->CallFloatMethodA(target, id, args)
                            : env->CallStaticFloatMethodA(cls, id, args));
    if (type == "D")
        return Value(target ? env->CallDoubleMethodA(target, id, args)
                            : env->CallStaticDoubleMethodA(cls, id, args));
    if (type[0] == 'L' || type[0] == '[')
        return objectResult(env, type,
                            target ? env->CallObjectMethodA(target, id, args)
                                   : env->CallStaticObjectMethodA(cls, id, args));
    // byte, char and short results are not used across the bridge.
    return Value();
}

// Runs on whichever thread Java calls from. The strings are copied here because the jstring
// references end when this returns, while the event is handled later on the main thread.
void JNICALL onSingletonCallBack(JNIEnv* env, jobject, jlong handle, jstring event, jstring data,
                                 jint value) {
    JavaBridge::shared().deliver(handle, toUtf8(env, event), toUtf8(env, data), value);
}

}  // namespace

JvmHost::~JvmHost() {
    if (JNIEnv* e = env())
        for (auto& [name, cls] : classes_)
            e->DeleteGlobalRef(cls);
}

JNIEnv* JvmHost::env() {
    void* found = nullptr;
    jint rc = vm_->GetEnv(&found, JNI_VERSION_1_6);
    // A thread the machine does not know yet is attached on the spot. rc still says JNI_EDETACHED
    // after that succeeds, which is why the next test lets that code through.
    if (rc == JNI_EDETACHED && vm_->AttachCurrentThread(&found, nullptr) != JNI_OK)
        return nullptr;
    if (rc != JNI_OK && rc != JNI_EDETACHED)
        return nullptr;
    return static_cast<JNIEnv*>(found);
}

jclass JvmHost::findClass(JNIEnv* env, const std::string& className) {
    if (auto found = classes_.find(className); found != classes_.end())
        return found->second;
    // A class that is not found is not remembered, so the next call looks again.
    jclass local = env->FindClass(className.c_str());
    if (failed(env) || !local)
        return nullptr;
    auto global = static_cast<jclass>(env->NewGlobalRef(local));
    // Freed by hand because registerCallbackNative() comes here without a local frame around it.
    env->DeleteLocalRef(local);
    classes_[className] = global;
    return global;
}

bool JvmHost::registerCallbackNative(const std::string& className) {
    JNIEnv* e = env();
    jclass cls = e ? findClass(e, className) : nullptr;
    if (!cls)
        return false;
    // The descriptor has to match the parameters of onSingletonCallBack after env and the object:
    // jlong, two jstrings and jint. Change the two together.
    JNINativeMethod method{const_cast<char*>("onSingletonCallBack"),
                           const_cast<char*>("(JLjava/lang/String;Ljava/lang/String;I)V"),
                           reinterpret_cast<void*>(&onSingletonCallBack)};
    return e->RegisterNatives(cls, &method, 1) == JNI_OK && !failed(e);
}

std::optional<Value> JvmHost::callStatic(const std::string& className, const std::string& method,
                                         const std::string& signature, const Array& args) {
    return call(false, className, method, signature, args);
}

std::optional<Value> JvmHost::callInstance(const std::string& className, const std::string& method,
                                           const std::string& signature, const Array& args) {
    return call(true, className, method, signature, args);
}

// Every local reference of the call lives in its own frame: the main loop never returns to
// Java, so nothing else would free them.
std::optional<Value> JvmHost::call(bool instance, const std::string& className,
                                   const std::string& method, const std::string& signature,
                                   const Array& args) {
    std::optional<JniSignature> parsed = JniSignature::parse(signature);
    JNIEnv* e = env();
    // The frame is pushed last, so a refusal by an earlier test leaves none open. Past this point
    // there must be no early return, or PopLocalFrame would be skipped.
    if (!parsed || !parsed->accepts(args) || !e || e->PushLocalFrame(16) != JNI_OK)
        return std::nullopt;
    std::optional<Value> result;
    jclass cls = findClass(e, className);
    jobject target = nullptr;
    if (cls && instance) {
        jmethodID getter = e->GetStaticMethodID(cls, kActivityGetter, kActivityGetterSignature);
        if (!failed(e) && getter)
            target = e->CallStaticObjectMethod(cls, getter);
        // Covers an exception thrown by the getter itself. With target null the method is not
        // looked up, and the call reports nothing.
        if (failed(e))
            target = nullptr;
    }
    jmethodID id = nullptr;
    // An instance call without an object has to stop here: invoke() takes a null target to mean a
    // static call and would use an instance method's id with the static functions.
    if (cls && (!instance || target)) {
        id = instance ? e->GetMethodID(cls, method.c_str(), signature.c_str())
                      : e->GetStaticMethodID(cls, method.c_str(), signature.c_str());
        // A missing method leaves a Java error pending; clearing it turns the lookup into an
        // ordinary empty result.
        if (failed(e))
            id = nullptr;
    }
    if (id) {
        std::vector<jvalue> values;
        // accepts() has already matched the counts, so the same index is valid in both lists.
        for (std::size_t i = 0; i < args.size(); ++i)
            values.push_back(toJava(e, parsed->arguments()[i], args[i]));
        Value value = invoke(e, parsed->result(), cls, target, id, values.data());
        // After an exception the returned value means nothing, so it is dropped and result stays
        // empty. A void method that succeeds gives a null Value instead, which the caller can tell
        // apart from failure.
        if (failed(e))
            Log::write("host: " + method + " threw a Java exception");
        else
            result = value;
    }
    // By now a string result has been copied into the Value, and cls is a global reference, so
    // nothing still needed goes with the frame.
    e->PopLocalFrame(nullptr);
    return result;
}

}  // namespace engine
