#include "Pictures.h"

QByteArray drawQuestionPicture() {
    return R"(<svg xmlns="http://www.w3.org/2000/svg" width="64.67mm" height="83.61mm" viewBox="0 0 646.7 836.1"><circle cx="300" cy="400" r="200" fill="#ffffff"/></svg>)";
}
