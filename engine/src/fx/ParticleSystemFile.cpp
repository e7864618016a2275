// Reading particle-designer property lists into a ParticleSystem.
#include <cmath>

#include "eng/base/Context.h"
#include "eng/base/Log.h"
#include "eng/fx/ParticleSystem.h"
#include "eng/media/Texture.h"
#include "eng/media/TextureCache.h"
#include "eng/storage/FileUtils.h"

namespace eng {
namespace {
// Blend factor of "one" in the designer's files.
constexpr int kBlendOne = 1;

// A missing key is not an error: it gives the fallback, zero unless the caller says otherwise, so
// sparse files still load.
float number(const ValueMap& d, const char* key, float fallback = 0.f) {
    auto it = d.find(key);
    return it == d.end() ? fallback : it->second.asFloat();
}

// The first key present wins (files differ in the case of a few keys).
float number2(const ValueMap& d, const char* key, const char* other) {
    return d.count(key) ? number(d, key) : number(d, other);
}

// Builds four keys from the prefix: "startColor" reads "startColorRed", "startColorGreen" and so
// on. A missing channel, alpha included, is 0.
Color4F color(const ValueMap& d, const std::string& prefix) {
    return {number(d, (prefix + "Red").c_str()), number(d, (prefix + "Green").c_str()),
            number(d, (prefix + "Blue").c_str()), number(d, (prefix + "Alpha").c_str())};
}

// Keeps the slash so that a file name can be appended directly: "fx/fire.plist" gives "fx/", and a
// name without a slash gives an empty string.
std::string folderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

Texture* loadTexture(const std::string& name, const std::string& folder) {
    if (name.empty()) return nullptr;
    FileUtils& files = Context::current().get<FileUtils>();
    // Beside the description first, then through the search paths.
    if (!folder.empty() && name.front() != '/' && files.isFileExist(folder + name))
        return TextureCache::getInstance()->addImage(folder + name);
    if (files.isFileExist(name)) return TextureCache::getInstance()->addImage(name);
    log("ParticleSystem: texture %s not found", name.c_str());
    return nullptr;
}
} // namespace

bool ParticleSystem::initWithFile(const std::string& plistFile) {
    FileUtils& files = Context::current().get<FileUtils>();
    // The resolved path, not the name passed in, supplies the folder, so a texture is looked for
    // where the description was really found.
    const std::string path = files.fullPathForFilename(plistFile);
    if (path.empty()) {
        log("ParticleSystem: %s not found", plistFile.c_str());
        return false;
    }
    const ValueMap dict = files.getValueMapFromFile(path);
    if (dict.empty()) {
        log("ParticleSystem: %s is empty or damaged", plistFile.c_str());
        return false;
    }
    return initWithDictionary(dict, folderOf(path));
}

bool ParticleSystem::initWithDictionary(const ValueMap& d, const std::string& textureFolder) {
    const float maxParticles = number(d, "maxParticles");
    // The range is checked while the value is still a float, because converting NaN or a number
    // too large for int is undefined. 0.5 is refused and 2.9 becomes 2.
    if (!std::isfinite(maxParticles) || maxParticles < 1.f || maxParticles > 100000.f) {
        log("ParticleSystem: bad maxParticles %g", static_cast<double>(maxParticles));
        return false;
    }
    // Has to come before the emission rate below, which is worked out from the particle total set
    // here.
    if (!initWithTotalParticles(static_cast<int>(maxParticles))) return false;

    // Other emitter types are logged and then loaded with the gravity settings rather than
    // refused.
    if (number(d, "emitterType") != 0.f)
        log("ParticleSystem: only gravity emitters are supported; using gravity");

    const float duration = number(d, "duration", kDurationInfinity);
    // A missing duration and any negative one both mean emission without end.
    setDuration(duration < 0.f ? kDurationInfinity : duration);
    setLife(number(d, "particleLifespan"));
    setLifeVar(number(d, "particleLifespanVariance"));
    setStartSize(number(d, "startParticleSize"));
    setStartSizeVar(number(d, "startParticleSizeVariance"));
    const float endSize = number(d, "finishParticleSize");
    // Negative sizes select the marker for "same as start". A missing key reads as 0 instead, so
    // those particles shrink to nothing.
    setEndSize(endSize < 0.f ? kEndSizeEqualToStart : endSize);
    setEndSizeVar(number2(d, "finishParticleSizeVariance", "FinishParticleSizeVariance"));
    setAngle(number(d, "angle"));
    setAngleVar(number(d, "angleVariance"));
    setSpeed(number(d, "speed"));
    setSpeedVar(number(d, "speedVariance"));
    setGravity({number(d, "gravityx"), number(d, "gravityy")});
    setRadialAccel(number(d, "radialAcceleration"));
    setRadialAccelVar(number(d, "radialAccelVariance"));
    setTangentialAccel(number(d, "tangentialAcceleration"));
    setTangentialAccelVar(number(d, "tangentialAccelVariance"));
    setPosVar({number(d, "sourcePositionVariancex"), number(d, "sourcePositionVariancey")});
    setStartColor(color(d, "startColor"));
    setStartColorVar(color(d, "startColorVariance"));
    setEndColor(color(d, "finishColor"));
    setEndColorVar(color(d, "finishColorVariance"));
    // The destination factor alone decides; the source factor is not read.
    setBlendAdditive(static_cast<int>(number(d, "blendFuncDestination")) == kBlendOne);

    // Every particle alive at once at the steady state.
    const float life = getLife();
    // A rate in the file takes precedence. Otherwise 200 particles living 4 seconds give 50 per
    // second, and a life of zero or less gives rate 0, which emits nothing.
    setEmissionRate(d.count("emissionRate")
                        ? number(d, "emissionRate")
                        : (life > 0.f ? static_cast<float>(getTotalParticles()) / life : 0.f));

    auto tex = d.find("textureFileName");
    // A named image that cannot be found sets a null texture, but loading still succeeds. Without
    // the key the current texture is left alone.
    if (tex != d.end()) setTexture(loadTexture(tex->second.asString(), textureFolder));
    return true;
}

} // namespace eng
