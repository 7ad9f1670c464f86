// Checks the SDK stand-in's graphics, media and device frameworks as real apps use them: OpenGL and Core OpenGL on
// macOS, OpenGL ES with its contexts and layers on iOS, IOSurface, and the submodules that `@import` names. Each
// case is a snippet written as real projects write it; it must parse without errors or warnings, the SDK's own
// headers included.

#include "platform/XASDKStandInParsing.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using namespace XASDKStandIn;

namespace {

struct MediaCase {
    const char *name;
    ParseSettings settings;
    std::string code;
};

std::ostream &operator<<(std::ostream &stream, const MediaCase &mediaCase) { return stream << mediaCase.name; }

ParseSettings onMac(bool modules = false) {
    return {"MacOSX", "x86_64-apple-macosx10.13", "objective-c", true, modules, {}};
}
ParseSettings onIOS(bool modules = false) {
    return {"iPhoneOS", "arm64-apple-ios11.0", "objective-c", true, modules, {}};
}

const std::vector<MediaCase> &graphicsCases() {
    static const std::vector<MediaCase> cases = {
        {"OpenGLShadersFramebuffersAndCoreOpenGLContexts", onMac(), R"(
#define GL_SILENCE_DEPRECATION 1
#import <Foundation/Foundation.h>
#import <OpenGL/OpenGL.h>
#import <OpenGL/gl.h>
#import <OpenGL/glext.h>

static GLuint TDCompile(GLenum type, NSString *source) {
    GLuint shader = glCreateShader(type);
    const GLchar *text = source.UTF8String;
    glShaderSource(shader, 1, &text, NULL);
    glCompileShader(shader);
    GLint status = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &status);
    if (status != GL_TRUE) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        GLchar *log = malloc((size_t)length);
        glGetShaderInfoLog(shader, length, &length, log);
        free(log);
    }
    return shader;
}

void TDDraw(CGLContextObj context, GLuint texture, GLsizei width, GLsizei height) {
    CGLLockContext(context);
    CGLSetCurrentContext(context);
    GLint swap = 1;
    CGLSetParameter(context, kCGLCPSwapInterval, &swap);
    GLuint framebuffer;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_RECTANGLE_ARB, texture, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) return;
    glTexParameteri(GL_TEXTURE_RECTANGLE_EXT, GL_TEXTURE_STORAGE_HINT_APPLE, GL_STORAGE_CACHED_APPLE);
    glPixelStorei(GL_UNPACK_CLIENT_STORAGE_APPLE, GL_TRUE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, NULL);
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, width, 0, height, -1, 1);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0);
    glVertex2f(0, 0);
    glEnd();
    GLuint program = glCreateProgram();
    glAttachShader(program, TDCompile(GL_VERTEX_SHADER, @"void main() {}"));
    glLinkProgram(program);
    glUniform1i(glGetUniformLocation(program, "inputImageTexture"), 2);
    GLuint vertexArray;
    glGenVertexArraysAPPLE(1, &vertexArray);
    glBindVertexArrayAPPLE(vertexArray);
    CGLFlushDrawable(context);
    CGLUnlockContext(context);
    NSLog(@"%s %s", CGLErrorString(kCGLBadContext), glGetString(GL_VERSION));
}
)"},
        {"OpenGLCoreProfileAndIOSurfaceTextures", onMac(true), R"(
#define GL_SILENCE_DEPRECATION 1
@import Foundation;
@import IOSurface;
#import <OpenGL/OpenGL.h>
#import <OpenGL/gl3.h>
#import <OpenGL/gl3ext.h>

void TDCoreProfile(IOSurfaceRef surface) {
    CGLPixelFormatAttribute attributes[] = {kCGLPFAOpenGLProfile, (CGLPixelFormatAttribute)kCGLOGLPVersion_3_2_Core,
                                            kCGLPFAAccelerated, kCGLPFADoubleBuffer, 0};
    CGLPixelFormatObj format;
    GLint count;
    CGLChoosePixelFormat(attributes, &format, &count);
    CGLContextObj context;
    CGLCreateContext(format, NULL, &context);
    CGLReleasePixelFormat(format);
    GLuint vertexArray;
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    GLint extensions;
    glGetIntegerv(GL_NUM_EXTENSIONS, &extensions);
    for (GLint index = 0; index < extensions; index++) {
        NSLog(@"%s", glGetStringi(GL_EXTENSIONS, (GLuint)index));
    }
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, 4);
    IOSurfaceLock(surface, kIOSurfaceLockReadOnly, NULL);
    GLsizei width = (GLsizei)IOSurfaceGetWidth(surface), height = (GLsizei)IOSurfaceGetHeight(surface);
    IOSurfaceUnlock(surface, kIOSurfaceLockReadOnly, NULL);
    CGLTexImageIOSurface2D(context, GL_TEXTURE_RECTANGLE, GL_RGBA, width, height, GL_BGRA,
                           GL_UNSIGNED_INT_8_8_8_8_REV, surface, 0);
    IOSurface *object = (__bridge IOSurface *)surface;
    mach_port_t port = IOSurfaceCreateMachPort(surface);
    NSLog(@"%ld %u %d", (long)object.bytesPerRow, IOSurfaceGetID(surface), port);
    CGLDestroyContext(context);
}
)"},
        {"OpenGLESViewsWithEAGLContexts", onIOS(), R"(
#import <UIKit/UIKit.h>
#import <QuartzCore/QuartzCore.h>
#import <OpenGLES/EAGL.h>
#import <OpenGLES/EAGLDrawable.h>
#import <OpenGLES/ES2/gl.h>
#import <OpenGLES/ES2/glext.h>

@interface TDGLView : UIView
@property (nonatomic, strong) EAGLContext *context;
@end

@implementation TDGLView {
    GLuint _framebuffer, _renderbuffer;
}
+ (Class)layerClass {
    return [CAEAGLLayer class];
}
- (void)setUp {
    CAEAGLLayer *layer = (CAEAGLLayer *)self.layer;
    layer.opaque = YES;
    layer.drawableProperties = @{kEAGLDrawablePropertyRetainedBacking : @NO,
                                 kEAGLDrawablePropertyColorFormat : kEAGLColorFormatRGBA8};
    self.context = [[EAGLContext alloc] initWithAPI:kEAGLRenderingAPIOpenGLES2];
    [EAGLContext setCurrentContext:self.context];
    glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glGenRenderbuffers(1, &_renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, _renderbuffer);
    [self.context renderbufferStorage:GL_RENDERBUFFER fromDrawable:layer];
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _renderbuffer);
    GLint width;
    glGetRenderbufferParameteriv(GL_RENDERBUFFER, GL_RENDERBUFFER_WIDTH, &width);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RG_EXT, width, width, 0, GL_RG_EXT, GL_HALF_FLOAT_OES, NULL);
    GLenum discards[] = {GL_COLOR_ATTACHMENT0};
    glDiscardFramebufferEXT(GL_FRAMEBUFFER, 1, discards);
    GLuint vertexArray;
    glGenVertexArraysOES(1, &vertexArray);
    glBindVertexArrayOES(vertexArray);
    glClearDepthf(1);
    [self.context presentRenderbuffer:GL_RENDERBUFFER];
    EAGLContext *shared = [[EAGLContext alloc] initWithAPI:kEAGLRenderingAPIOpenGLES2
                                                sharegroup:self.context.sharegroup];
    NSLog(@"%@", shared);
}
@end
)"},
        {"OpenGLES3AsAModule", onIOS(true), R"(
@import OpenGLES;
#import <OpenGLES/ES3/gl.h>
#import <OpenGLES/ES3/glext.h>

void TDDraw(void) {
    GLuint vertexArray;
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    GLsync sync = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glClientWaitSync(sync, GL_SYNC_FLUSH_COMMANDS_BIT, GL_TIMEOUT_IGNORED);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, 1, 1, 0, GL_RED, GL_UNSIGNED_BYTE, 0);
    glPushGroupMarkerEXT(0, "draw");
    glPopGroupMarkerEXT();
}
)"},
    };
    return cases;
}

class SDKStandInGraphicsTest : public ::testing::TestWithParam<MediaCase> {};

TEST_P(SDKStandInGraphicsTest, ParsesWithoutErrorsOrWarnings) { expectCleanParse(GetParam()); }

std::string mediaCaseName(const ::testing::TestParamInfo<MediaCase> &info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Families, SDKStandInGraphicsTest, ::testing::ValuesIn(graphicsCases()), mediaCaseName);

} // namespace
