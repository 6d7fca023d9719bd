/* A loadable module with one visible function and one hidden one. */
__attribute__((visibility("default"))) int TestModuleAnswer(void)
{
    return 42;
}

int TestModuleHidden(void)
{
    return 7;
}
