#include "platform/java/java_class_info.h"

#include <algorithm>
#include <memory>
#include <unordered_map>

#include <fmt/format.h>

#include "platform/java/java_exception.h"
#include "platform/java/java_string.h"
#include "platform/java/jni_known.h"
#include "platform/java/no_destructor.h"

namespace engine::jni {
namespace {

constexpr jint kStaticModifier = 0x0008;
constexpr jint kBridgeModifier = 0x0040;  // compiler-made covariant copies; the real method is listed too

struct ClassCache {
    std::mutex mutex;
    std::unordered_map<std::string, std::vector<std::unique_ptr<ClassInfo>>> byName;
    std::unordered_map<std::string, const ClassInfo*> loaded;  // found by name through the app loader
};

ClassCache& Cache() {
    static NoDestructor<ClassCache> cache;
    return *cache;
}

const ClassInfo& Register(JNIEnv* env, jclass type, const std::string& name) {
    ClassCache& cache = Cache();
    const std::lock_guard lock(cache.mutex);
    auto& sameName = cache.byName[name];
    for (const auto& info : sameName) {
        if (env->IsSameObject(info->Class(), type)) return *info;
    }
    return *sameName.emplace_back(std::make_unique<ClassInfo>(GlobalRef::From(env, type), name));
}

// How well an argument of kind `arg` fits a parameter: 0 exact, small for widening, 10 for boxing,
// negative when it cannot. Object arguments fit any reference here; their class is checked per call.
int Cost(JNIEnv* env, const Known& known, char arg, const Param& param) {
    auto boxed = [&](ValueKind primitive) {
        return IsReference(param.kind) && env->IsAssignableFrom(known.BoxOf(primitive).boxClass.as<jclass>(),
                                                                param.type.as<jclass>())
                   ? 10
                   : -1;
    };
    auto primitive = [&](ValueKind kind) {
        if (IsReference(param.kind)) return boxed(kind);
        return Widens(kind, param.kind) ? static_cast<int>(param.kind) - static_cast<int>(kind) : -1;
    };
    switch (arg) {
        case 'Z':
            return param.kind == ValueKind::Boolean ? 0 : boxed(ValueKind::Boolean);
        case 'I':
            return primitive(ValueKind::Int);
        case 'J':
            return primitive(ValueKind::Long);
        case 'F':
            return primitive(ValueKind::Float);
        case 'D':
            return primitive(ValueKind::Double);
        case 'S':
            if (param.kind == ValueKind::String) return 0;
            return param.kind == ValueKind::Object &&
                           env->IsAssignableFrom(known.stringClass.as<jclass>(), param.type.as<jclass>())
                       ? 1
                       : -1;
        default:
            return IsReference(param.kind) ? 0 : -1;  // 'N' null, 'O' object
    }
}

bool MoreSpecific(JNIEnv* env, const Callable& a, const Callable& b) {
    for (std::size_t i = 0; i < a.params.size(); ++i) {
        const Param& p = a.params[i];
        const Param& q = b.params[i];
        if (IsReference(p.kind) != IsReference(q.kind)) return false;
        if (IsReference(p.kind) ? !env->IsAssignableFrom(p.type.as<jclass>(), q.type.as<jclass>())
                                : !Widens(p.kind, q.kind)) {
            return false;
        }
    }
    return true;
}

// Cheapest first; among equally cheap ones, a more specific overload before the ones it refines.
std::vector<Callable> Order(JNIEnv* env, std::vector<Callable> pool) {
    std::stable_sort(pool.begin(), pool.end(),
                     [](const Callable& a, const Callable& b) { return a.cost < b.cost; });
    std::vector<Callable> ordered;
    while (!pool.empty()) {
        auto best = pool.begin();
        for (auto it = pool.begin(); it != pool.end() && it->cost == pool.front().cost; ++it) {
            if (MoreSpecific(env, *it, *best) && !MoreSpecific(env, *best, *it)) best = it;
        }
        ordered.push_back(std::move(*best));
        pool.erase(best);
    }
    return ordered;
}

LocalRef CallObject(JNIEnv* env, jobject target, jmethodID method) {
    LocalRef result(env, env->CallObjectMethod(target, method));
    ThrowIfPending(env);
    return result;
}

LocalRef Element(JNIEnv* env, const LocalRef& array, jsize index) {
    LocalRef element(env, env->GetObjectArrayElement(array.as<jobjectArray>(), index));
    ThrowIfPending(env);
    return element;
}

std::vector<Callable> Reflect(JNIEnv* env, jclass type, std::string_view name, bool isStatic,
                              std::string_view argKinds, bool constructors) {
    const Known& known = Known::Get();
    const LocalRef members =
        CallObject(env, type, constructors ? known.classGetConstructors : known.classGetMethods);
    const jsize count = env->GetArrayLength(members.as<jobjectArray>());
    std::vector<Callable> found;
    for (jsize i = 0; i < count; ++i) {
        const LocalRef member = Element(env, members, i);
        if (!constructors) {
            if (FromJavaString(env, CallObject(env, member.get(), known.methodGetName).as<jstring>()) != name)
                continue;
            const jint modifiers = env->CallIntMethod(member.get(), known.methodGetModifiers);
            ThrowIfPending(env);
            if (((modifiers & kStaticModifier) != 0) != isStatic || (modifiers & kBridgeModifier) != 0)
                continue;
        }
        const LocalRef types =
            CallObject(env, member.get(),
                       constructors ? known.constructorGetParameterTypes : known.methodGetParameterTypes);
        if (static_cast<std::size_t>(env->GetArrayLength(types.as<jobjectArray>())) != argKinds.size())
            continue;
        Callable callable;
        bool fits = true;
        for (std::size_t p = 0; p < argKinds.size() && fits; ++p) {
            const LocalRef paramType = Element(env, types, static_cast<jsize>(p));
            Param param{known.Classify(env, paramType.as<jclass>()), {}};
            if (IsReference(param.kind)) param.type = GlobalRef::From(env, paramType.get());
            const int cost = Cost(env, known, argKinds[p], param);
            fits = cost >= 0;
            callable.cost += cost;
            callable.params.push_back(std::move(param));
        }
        if (!fits) continue;
        if (constructors) {
            callable.result = ValueKind::Object;
        } else {
            callable.result =
                known.Classify(env, CallObject(env, member.get(), known.methodGetReturnType).as<jclass>());
        }
        callable.id = env->FromReflectedMethod(member.get());
        ThrowIfPending(env);
        found.push_back(std::move(callable));
    }
    return Order(env, std::move(found));
}

}  // namespace

const ClassInfo& ClassInfo::ForName(JNIEnv* env, std::string_view name) {
    ClassCache& cache = Cache();
    std::string key(name);
    {
        const std::lock_guard lock(cache.mutex);
        if (const auto it = cache.loaded.find(key); it != cache.loaded.end()) return *it->second;
    }
    const Known& known = Known::Get();
    const LocalRef javaName = ToJavaString(env, name);
    const LocalRef type(
        env, env->CallStaticObjectMethod(known.classClass.as<jclass>(), known.classForName, javaName.get(),
                                         JNI_TRUE, known.appClassLoader.get()));
    ThrowIfPending(env);
    const ClassInfo& info = Register(env, type.as<jclass>(), key);
    const std::lock_guard lock(cache.mutex);
    cache.loaded.emplace(std::move(key), &info);
    return info;
}

const ClassInfo& ClassInfo::ForObject(JNIEnv* env, jobject object) {
    const LocalRef type(env, env->GetObjectClass(object));
    const std::string name =
        FromJavaString(env, CallObject(env, type.get(), Known::Get().classGetName).as<jstring>());
    return Register(env, type.as<jclass>(), name);
}

const CallSite& ClassInfo::Methods(JNIEnv* env, std::string_view name, bool isStatic,
                                   std::string_view argKinds) const {
    return Site(env, name, isStatic, argKinds, false);
}

const CallSite& ClassInfo::Constructors(JNIEnv* env, std::string_view argKinds) const {
    return Site(env, "<init>", false, argKinds, true);
}

const CallSite& ClassInfo::Site(JNIEnv* env, std::string_view name, bool isStatic, std::string_view argKinds,
                                bool constructors) const {
    auto find = [&]() -> const CallSite* {
        for (const CallSite& site : sites_) {
            if (site.isStatic == isStatic && site.name == name && site.argKinds == argKinds) return &site;
        }
        return nullptr;
    };
    {
        const std::lock_guard lock(mutex_);
        if (const CallSite* site = find()) return *site;
    }
    // Reflection runs Java code, so it runs unlocked; a racing thread's result is dropped.
    CallSite site{std::string(name), isStatic, std::string(argKinds),
                  Reflect(env, Class(), name, isStatic, argKinds, constructors)};
    const std::lock_guard lock(mutex_);
    if (const CallSite* raced = find()) return *raced;
    return sites_.emplace_back(std::move(site));
}

const FieldInfo& ClassInfo::Field(JNIEnv* env, std::string_view name, bool isStatic) const {
    auto find = [&]() -> const FieldInfo* {
        for (const FieldInfo& field : fields_) {
            if (field.isStatic == isStatic && field.name == name) return &field;
        }
        return nullptr;
    };
    {
        const std::lock_guard lock(mutex_);
        if (const FieldInfo* field = find()) return *field;
    }
    const Known& known = Known::Get();
    const LocalRef javaName = ToJavaString(env, name);
    const LocalRef field(env, env->CallObjectMethod(Class(), known.classGetField, javaName.get()));
    ThrowIfPending(env);
    const jint modifiers = env->CallIntMethod(field.get(), known.fieldGetModifiers);
    ThrowIfPending(env);
    if (((modifiers & kStaticModifier) != 0) != isStatic) {
        throw AndroidJavaException(
            "java.lang.NoSuchFieldError",
            fmt::format("{} is not a{} field of {}", name, isStatic ? " static" : "n instance", name_));
    }
    const ValueKind kind = known.Classify(env, CallObject(env, field.get(), known.fieldGetType).as<jclass>());
    FieldInfo info{std::string(name), isStatic, env->FromReflectedField(field.get()), kind};
    ThrowIfPending(env);
    const std::lock_guard lock(mutex_);
    if (const FieldInfo* raced = find()) return *raced;
    return fields_.emplace_back(std::move(info));
}

}  // namespace engine::jni
