// Finds the fastest plan FFTW knows for the synthesis's transform (4000
// points backward, out of place, aligned) by trying them all (about a
// minute), and prints it with its wisdom, the text core/fft.cpp keeps. Run
// it on a lab machine when FFTW or the processors change. Plans within a few
// percent of each other may come out in either order from run to run; the
// one kept was also checked for its accuracy.
#include <fftw3.h>

#include <cstdio>

int main() {
    constexpr int PUNKTE = 4000;
    fftw_complex* ein = fftw_alloc_complex(PUNKTE);
    fftw_complex* aus = fftw_alloc_complex(PUNKTE);
    const fftw_plan plan = fftw_plan_dft_1d(PUNKTE, ein, aus, FFTW_BACKWARD, FFTW_EXHAUSTIVE);
    fftw_print_plan(plan);
    std::printf("\n\n");
    fftw_export_wisdom_to_file(stdout);
    fftw_destroy_plan(plan);
    fftw_free(ein);
    fftw_free(aus);
}
